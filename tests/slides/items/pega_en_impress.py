#!/usr/bin/python3
"""Has LibreOffice Impress copy a shape of one slide and paste it on another
through its own Copy and Paste commands, move the pasted shape, and save the
presentation as .pptx, each way given as JSON, one output file each; the
session and profile come from the Calc player beside the spreadsheet tests.

    pega_en_impress.py <in> <out folder> <profile dir> '<json object>'

The object maps an output name to its paste:
    {"de": [slide, shape], "en": slide, "y_cm": 16.0}
(1-based; the vertical position of the pasted shape from the slide's top
edge). Each output starts again from the input presentation.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.awt import Point  # noqa: E402
import resuelve_en_calc  # noqa: E402
from resuelve_en_calc import abre, pv, sesion  # noqa: E402


def orden(doc, comando):
    contexto = resuelve_en_calc.CONTEXTO
    despachador = contexto.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", contexto)
    despachador.executeDispatch(doc.CurrentController.Frame, comando, "", 0, ())


def pega(doc, paso):
    diapositivas = doc.DrawPages
    controlador = doc.CurrentController
    desde = diapositivas.getByIndex(paso["de"][0] - 1)
    controlador.setCurrentPage(desde)
    controlador.select(desde.getByIndex(paso["de"][1] - 1))
    orden(doc, ".uno:Copy")
    hacia = diapositivas.getByIndex(paso["en"] - 1)
    controlador.setCurrentPage(hacia)
    orden(doc, ".uno:Paste")
    pegada = hacia.getByIndex(hacia.Count - 1)
    pegada.Position = Point(pegada.Position.X, int(round(paso["y_cm"] * 1000)))


def main():
    origen, carpeta, perfil, salidas = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    with sesion(perfil, "tervoxa_impress") as escritorio:
        if escritorio is None:
            return 1
        for nombre, paso in salidas.items():
            doc = abre(escritorio, origen)
            try:
                pega(doc, paso)
                destino = os.path.abspath(os.path.join(carpeta, nombre + ".pptx"))
                doc.storeToURL(uno.systemPathToFileUrl(destino), (pv("FilterName", "Impress MS PowerPoint 2007 XML"),))
            finally:
                doc.close(True)
        return 0


if __name__ == "__main__":
    sys.exit(main())
