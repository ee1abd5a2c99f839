#!/usr/bin/python3
"""Plays candidates in LibreOffice Writer, one editor for them all: opens
each document, applies its work given as JSON, and stores it as .docx the
way the editor does.

    resuelve_en_writer.py <out folder> <profile dir> '<json object>'

The object maps an output name (<name>.docx in the folder) to
{"entrada": <document>, "pasos": [<step>, ...]}.

The session comes from the Calc player beside the spreadsheet tests; the
profile folder is the one the test wrote as the program's editor session
writes it. Paragraphs are counted from 1 in the main text.

Steps: {"bordes": 1, "ancho_pt": 6, "sombra": true}   a box border on paragraph 1
       {"estilo": 3, "nombre": "Heading 1"}            a paragraph style (its API name)
       {"nuevo_estilo": "Elementos", "parrafo": 2, "color": 16711680}
                                                      a new paragraph style made from
                                                      paragraph 2 (its style the parent),
                                                      with that font colour, applied to it
       {"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS", "centrado": true}
                                                      the default page style's footer text
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.table import BorderLine2  # noqa: E402
from com.sun.star.table import ShadowFormat  # noqa: E402
from resuelve_en_calc import abre, aplica, pv, sesion  # noqa: E402

CENTRO = uno.Enum("com.sun.star.style.ParagraphAdjust", "CENTER")
ABAJO_DERECHA = uno.Enum("com.sun.star.table.ShadowLocation", "BOTTOM_RIGHT")


def parrafo(doc, n):
    textos = doc.Text.createEnumeration()
    for _ in range(n):
        p = textos.nextElement()
    return p


def _bordes(doc, paso):
    p = parrafo(doc, paso["bordes"])
    linea = BorderLine2()
    linea.LineStyle = 0  # solid
    linea.LineWidth = round(paso["ancho_pt"] * 2540 / 72)
    linea.OuterLineWidth = linea.LineWidth
    linea.Color = 0
    for lado in ("TopBorder", "BottomBorder", "LeftBorder", "RightBorder"):
        p.setPropertyValue(lado, linea)
    if paso.get("sombra"):
        sombra = ShadowFormat()
        sombra.Location = ABAJO_DERECHA
        sombra.ShadowWidth = 176
        sombra.Color = 0x808080
        p.ParaShadowFormat = sombra


def _estilo(doc, paso):
    parrafo(doc, paso["estilo"]).ParaStyleName = paso["nombre"]


def _nuevo_estilo(doc, paso):
    p = parrafo(doc, paso["parrafo"])
    familia = doc.StyleFamilies.getByName("ParagraphStyles")
    estilo = doc.createInstance("com.sun.star.style.ParagraphStyle")
    familia.insertByName(paso["nuevo_estilo"], estilo)
    estilo.ParentStyle = p.ParaStyleName
    estilo.CharColor = paso["color"]
    p.ParaStyleName = paso["nuevo_estilo"]


def _pie(doc, paso):
    pagina = doc.StyleFamilies.getByName("PageStyles").getByName("Standard")
    pagina.FooterIsOn = True
    texto = pagina.FooterText
    texto.setString(paso["pie"])
    if paso.get("centrado"):
        cursor = texto.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEnd(True)
        cursor.ParaAdjust = CENTRO


PASOS = {"bordes": _bordes, "estilo": _estilo, "nuevo_estilo": _nuevo_estilo, "pie": _pie}


def main():
    carpeta, perfil, trabajos = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    with sesion(perfil, "tervoxa_writer") as escritorio:
        if escritorio is None:
            return 1
        for nombre, trabajo in trabajos.items():
            doc = abre(escritorio, trabajo["entrada"])
            try:
                aplica(doc, trabajo["pasos"], PASOS)
                destino = os.path.join(carpeta, nombre + ".docx")
                doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)),
                               (pv("FilterName", "MS Word 2007 XML"),))
            finally:
                doc.close(True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
