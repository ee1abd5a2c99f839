#!/usr/bin/python3
"""Plays a candidate in LibreOffice Impress: opens a presentation, applies the
work given as JSON, and saves it as .pptx the way the editor does, one output
file each; the session and its profile come from the Calc player beside the
spreadsheet tests.

    resuelve_en_impress.py <in.pptx> <out folder> <profile dir> '<json object>'

The object maps an output name to the list of steps done before saving it
(each output starts again from the input presentation):
    {"diapositiva": 5, "forma": "WordArt 5", "tamano": [12500, 5000]}
        the named shape of that slide resized, in hundredths of a millimetre,
        as the Position and Size dialog does
    {"tamano_diapositivas": [25400, 15875]}
        every slide's size, in hundredths of a millimetre, as the Slide
        Properties dialog sets it (25.4 x 15.875 cm: "Presentación en
        pantalla (16:10)")
    {"presentacion_personalizada": "Enseñanza", "diapositivas": [1, 2, 5]}
        a custom slide show of those slides in that order, as the Custom
        Slide Shows dialog makes it
    {"numeros": [3, 4]}
        the slide number shown on those slides only, as the Header and
        Footer dialog's Apply does on the slides selected
An empty list saves the presentation as it was opened.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.awt import Size  # noqa: E402
from resuelve_en_calc import abre, pv, sesion  # noqa: E402

FILTRO = "Impress MS PowerPoint 2007 XML"


def forma(doc, paso):
    diapositiva = doc.DrawPages.getByIndex(paso["diapositiva"] - 1)
    for i in range(diapositiva.Count):
        f = diapositiva.getByIndex(i)
        if f.Name == paso["forma"]:
            return f
    raise ValueError("no hay forma %r en la diapositiva %d" % (paso["forma"], paso["diapositiva"]))


def aplica(doc, paso):
    if "tamano" in paso:
        ancho, alto = paso["tamano"]
        forma(doc, paso).setSize(Size(ancho, alto))
    elif "tamano_diapositivas" in paso:
        ancho, alto = paso["tamano_diapositivas"]
        for i in range(doc.DrawPages.Count):
            pagina = doc.DrawPages.getByIndex(i)
            pagina.Width, pagina.Height = ancho, alto
    elif "presentacion_personalizada" in paso:
        personalizadas = doc.CustomPresentations
        nueva = personalizadas.createInstance()
        for n in paso["diapositivas"]:
            nueva.insertByIndex(nueva.Count, doc.DrawPages.getByIndex(n - 1))
        personalizadas.insertByName(paso["presentacion_personalizada"], nueva)
    elif "numeros" in paso:
        for n in paso["numeros"]:
            doc.DrawPages.getByIndex(n - 1).IsPageNumberVisible = True
    else:
        raise ValueError("paso desconocido: %r" % (paso,))


def main():
    origen, carpeta, perfil, salidas = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    with sesion(perfil, "tervoxa_impress") as escritorio:
        if escritorio is None:
            return 1
        for nombre, pasos in salidas.items():
            doc = abre(escritorio, origen)
            try:
                for paso in pasos:
                    aplica(doc, paso)
                destino = uno.systemPathToFileUrl(os.path.abspath(os.path.join(carpeta, nombre + ".pptx")))
                doc.storeToURL(destino, (pv("FilterName", FILTRO),))
            finally:
                doc.close(True)
        return 0


if __name__ == "__main__":
    sys.exit(main())
