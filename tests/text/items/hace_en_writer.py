#!/usr/bin/python3
"""Plays a candidate in LibreOffice Writer: opens a document, does each
output's work through the editor's API, as its dialogs do, and saves the
result as .docx; the session, profile and outputs are those of the Writer
player beside the text model's tests (guarda_en_writer.py).

    hace_en_writer.py <in.docx> <out folder> <profile dir> '<json object>'

The object maps an output name to its steps, applied in order:
    {"estilo": "Heading 2", "marcador": "intro"}
        the paragraph style (by its programmatic name) on the paragraph
        holding the bookmark
    {"imagen": 1, "horizontal": 3, "relativa": 8}
        the n-th picture's horizontal alignment (HoriOrientation) relative
        to an area (RelOrientation), as the picture's Position and Size
        dialog sets them
    {"esquema": [762, 1016, 1270]}
        outline numbering 1, 1.1, 1.1.1 ... of the styles Heading 1, 2, 3 ...,
        each level indented as given (hundredths of a millimetre), as the
        chapter numbering dialog sets it
Each output starts again from the input document.
"""
import os
import sys

_AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_AQUI, "..", "..", "sheet"))
sys.path.insert(0, os.path.join(_AQUI, "..", "..", "office", "text"))

import uno  # noqa: E402
from guarda_en_writer import en_cada_salida  # noqa: E402
from resuelve_en_calc import aplica, pv  # noqa: E402


def _estilo(doc, paso):
    ancla = doc.Bookmarks.getByName(paso["marcador"]).getAnchor()
    ancla.ParaStyleName = paso["estilo"]


def _imagen(doc, paso):
    imagen = doc.GraphicObjects.getByIndex(paso["imagen"] - 1)
    imagen.HoriOrient = paso["horizontal"]
    imagen.HoriOrientRelation = paso["relativa"]


def _esquema(doc, paso):
    reglas = doc.ChapterNumberingRules
    for nivel, sangria in enumerate(paso["esquema"]):
        propiedades = {p.Name: p.Value for p in reglas.getByIndex(nivel)}
        propiedades.update({
            "HeadingStyleName": "Heading %d" % (nivel + 1),
            "NumberingType": 4,  # arabic
            "ParentNumbering": nivel + 1,
            "Suffix": " ",
            "PositionAndSpaceMode": 1,  # label alignment
            "LabelFollowedBy": 0,  # a tab
            "ListtabStopPosition": sangria,
            "FirstLineIndent": -sangria,
            "IndentAt": sangria,
        })
        uno.invoke(reglas, "replaceByIndex", (nivel, uno.Any("[]com.sun.star.beans.PropertyValue",
                                                             tuple(pv(k, v) for k, v in propiedades.items()))))


def _campo_hora(doc, paso):
    campo = doc.createInstance("com.sun.star.text.TextField.DateTime")
    campo.IsDate = False
    campo.IsFixed = False
    formatos = doc.getNumberFormats()
    local = uno.createUnoStruct("com.sun.star.lang.Locale", "es", "MX", "")
    clave = formatos.queryKey(paso["campo_hora"], local, False)
    if clave == -1:
        clave = formatos.addNew(paso["campo_hora"], local)
    campo.NumberFormat = clave
    if paso.get("pie"):
        estilo = doc.StyleFamilies.getByName("PageStyles").getByName(doc.Text.createTextCursor().PageStyleName)
        estilo.FooterIsOn = True
        texto = estilo.FooterText
        cursor = texto.createTextCursorByRange(texto.getStart())
    else:
        parrafos = doc.Text.createEnumeration()
        for _ in range(paso["parrafo"]):
            parrafo = parrafos.nextElement()
        texto = doc.Text
        cursor = texto.createTextCursorByRange(parrafo.getStart())
    texto.insertTextContent(cursor, campo, False)
    if paso.get("centrado"):
        cursor.ParaAdjust = 3  # centre


def haz(doc, destino, pasos):
    aplica(doc, pasos, {"estilo": _estilo, "imagen": _imagen, "esquema": _esquema, "campo_hora": _campo_hora})
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", "MS Word 2007 XML"),))


def main():
    try:
        return en_cada_salida(sys.argv, haz)
    except ValueError as e:
        print(e, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
