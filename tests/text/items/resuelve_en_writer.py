#!/usr/bin/python3
"""Plays a candidate in LibreOffice Writer, several documents in one editor:
opens each, does the work given as JSON through the editor's own commands,
and saves it as .docx.

    resuelve_en_writer.py <out folder> <profile dir> '<json object>'

The object maps an output name to {"origen": <in.docx>, "pasos": [steps]};
each is saved as <out folder>/<name>.docx.

Steps: {"vinculo": 1, "destino": "#Alcohol"}        the n-th hyperlink's target
       {"fondo_tabla": "FFFF00"}                     table 1's background colour
       {"bordes_tabla": "002060", "ancho_pt": 3}     every border of table 1
       {"formula_celda": "B6", "formula": "sum <B2:B5>"}  a formula in a cell of
                                                     table 1, as Table > Formula types it
       {"sube_parrafo": "Con objeto de", "veces": 3} moves the paragraph that
                                                     begins so up, as Ctrl+Alt+Up does
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.table import BorderLine2, TableBorder2  # noqa: E402
import resuelve_en_calc  # noqa: E402
from resuelve_en_calc import abre, pv, sesion  # noqa: E402


def vinculo(doc, paso):
    n = 0
    for parrafo in doc.Text.createEnumeration():
        if not parrafo.supportsService("com.sun.star.text.Paragraph"):
            continue
        for trozo in parrafo.createEnumeration():
            if trozo.HyperLinkURL:
                n += 1
                if n == paso["vinculo"]:
                    trozo.HyperLinkURL = paso["destino"]
                    return
    raise ValueError("no hay hipervínculo %d" % paso["vinculo"])


def tabla(doc):
    return doc.TextTables.getByIndex(0)


def fondo_tabla(doc, paso):
    tabla(doc).BackColor = int(paso["fondo_tabla"], 16)


def bordes_tabla(doc, paso):
    linea = BorderLine2()
    linea.Color = int(paso["bordes_tabla"], 16)
    linea.LineStyle = 0  # solid
    linea.LineWidth = round(paso.get("ancho_pt", 3) * 2540 / 72)
    b = TableBorder2()
    for lado in ("Top", "Bottom", "Left", "Right", "Horizontal", "Vertical"):
        setattr(b, lado + "Line", linea)
        setattr(b, "Is" + lado + "LineValid", True)
    t = tabla(doc)
    t.TableBorder2 = b


def formula_celda(doc, paso):
    tabla(doc).getCellByName(paso["formula_celda"]).setFormula(paso["formula"])


def sube_parrafo(doc, paso):
    for parrafo in doc.Text.createEnumeration():
        if parrafo.supportsService("com.sun.star.text.Paragraph") and parrafo.String.startswith(paso["sube_parrafo"]):
            break
    else:
        raise ValueError("no hay párrafo que empiece con %r" % paso["sube_parrafo"])
    vista = doc.CurrentController.ViewCursor
    vista.gotoRange(parrafo.Start, False)
    despacho = resuelve_en_calc.CONTEXTO.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.DispatchHelper", resuelve_en_calc.CONTEXTO)
    for _ in range(paso.get("veces", 1)):
        despacho.executeDispatch(doc.CurrentController.Frame, ".uno:MoveUp", "", 0, ())


PASOS = {"vinculo": vinculo, "fondo_tabla": fondo_tabla, "bordes_tabla": bordes_tabla,
         "formula_celda": formula_celda, "sube_parrafo": sube_parrafo}


def main():
    carpeta, perfil, trabajos = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    with sesion(perfil, "tervoxa_writer") as escritorio:
        if escritorio is None:
            return 1
        for nombre, trabajo in trabajos.items():
            doc = abre(escritorio, trabajo["origen"], oculto=False)
            try:
                for paso in trabajo["pasos"]:
                    clave = next((k for k in paso if k in PASOS), None)
                    if clave is None:
                        print("paso desconocido: %r" % (paso,), file=sys.stderr)
                        return 2
                    PASOS[clave](doc, paso)
                destino = os.path.join(carpeta, nombre + ".docx")
                doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", "MS Word 2007 XML"),))
            finally:
                doc.close(True)
        return 0


if __name__ == "__main__":
    sys.exit(main())
