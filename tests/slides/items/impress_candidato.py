#!/usr/bin/python3
"""Plays a candidate in LibreOffice Impress: opens a presentation, applies the
steps given as JSON through the editor's own commands on its window, and
saves the presentation as .pptx the way the editor does, once per output in
one editor. The session comes from the Calc player beside the spreadsheet
tests.

    impress_candidato.py <in> <out folder> <profile dir> '{"name": [steps], ...}'

Each output <out folder>/<name>.pptx starts again from the input.

Steps: {"diseno": 2, "numero": 3}   slide 2 gets the editor's layout number 3
                                    (Disposición de diapositiva: 3 is "Título y
                                    contenido 2")
       {"centra": 2, "forma": 4}    selects shape 4 of slide 2 (counted as the
                                    editor orders them, from 1) and centres its
                                    text vertically (Centrar verticalmente)
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
import resuelve_en_calc  # noqa: E402
from resuelve_en_calc import abre, aplica, pv, sesion  # noqa: E402

FILTRO = "Impress MS PowerPoint 2007 XML"


def despacha(doc, orden, props=()):
    ctx = resuelve_en_calc.CONTEXTO
    ayudante = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    ayudante.executeDispatch(doc.CurrentController.Frame, orden, "", 0, tuple(props))


def diapositiva(doc, numero):
    pagina = doc.DrawPages.getByIndex(numero - 1)
    doc.CurrentController.setCurrentPage(pagina)
    return pagina


def diseno(doc, paso):
    diapositiva(doc, paso["diseno"])
    despacha(doc, ".uno:AssignLayout", (pv("WhatLayout", paso["numero"]),))


def centra(doc, paso):
    pagina = diapositiva(doc, paso["centra"])
    doc.CurrentController.select(pagina.getByIndex(paso["forma"] - 1))
    despacha(doc, ".uno:CellVertCenter")


PASOS = {"diseno": diseno, "centra": centra}


def trabaja(escritorio, origen, destino, pasos):
    """The input opened in a window of its own, the steps applied, stored at `destino`."""
    doc = abre(escritorio, origen, oculto=False)
    try:
        aplica(doc, pasos, PASOS)
        doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", FILTRO),))
    finally:
        doc.close(True)


def main():
    origen, carpeta, perfil, salidas = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    with sesion(perfil, "tervoxa_impress") as escritorio:
        if escritorio is None:
            return 1
        try:
            for nombre, pasos in salidas.items():
                trabaja(escritorio, origen, os.path.join(carpeta, nombre + ".pptx"), pasos)
        except ValueError as e:
            print(e, file=sys.stderr)
            return 2
        return 0


if __name__ == "__main__":
    sys.exit(main())
