#!/usr/bin/python3
"""Plays a candidate in LibreOffice Writer: opens a document, does each
output's work through the editor's API, as its dialogs do, and saves the
result as .docx; the session and profile come from the Calc player beside
the spreadsheet tests.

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
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from resuelve_en_calc import abre, aplica, pv, sesion  # noqa: E402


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


def main():
    origen, carpeta, perfil, salidas = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    with sesion(perfil, "tervoxa_writer") as escritorio:
        if escritorio is None:
            return 1
        for nombre, pasos in salidas.items():
            doc = abre(escritorio, origen)
            try:
                aplica(doc, pasos, {"estilo": _estilo, "imagen": _imagen, "esquema": _esquema})
                destino = os.path.abspath(os.path.join(carpeta, nombre + ".docx"))
                doc.storeToURL(uno.systemPathToFileUrl(destino), (pv("FilterName", "MS Word 2007 XML"),))
            except ValueError as e:
                print(e, file=sys.stderr)
                return 2
            finally:
                doc.close(True)
        return 0


if __name__ == "__main__":
    sys.exit(main())
