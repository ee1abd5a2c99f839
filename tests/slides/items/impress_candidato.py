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



# Steps on lists and slide timings:
#   {"avance": 3, "segundos": 10}        slide 3 advances by itself after 10 s
#                                        (Transición de diapositiva: Avanzar
#                                        diapositiva automáticamente después de)
#   {"al_inicio": 2, "forma": 2, "parrafo": 4}  paragraph 4 of that shape's
#                                        text cut and pasted as its first one
#   {"numera": 3, "forma": 2}            the shape's list numbered "1) 2) 3)"
#                                        (Viñetas y numeración: 1, 2, 3 with ")"
#                                        after the number)
#   {"degrada": 3, "forma": 2}           every line of the shape's list one level
#                                        down (Degradar)
def avance(doc, paso):
    pagina = diapositiva(doc, paso["avance"])
    pagina.Change = 1
    pagina.Duration = paso["segundos"]


def texto_de(doc, numero, indice):
    return diapositiva(doc, numero).getByIndex(indice - 1).getText()


def al_inicio(doc, paso):
    texto = texto_de(doc, paso["al_inicio"], paso["forma"])
    lineas = texto.getString().split("\n")
    k = paso["parrafo"] - 1
    cursor = texto.createTextCursor()
    cursor.gotoStart(False)
    cursor.goRight(len("\n".join(lineas[:k])), False)
    cursor.goRight(len(lineas[k]) + 1, True)
    cursor.setString("")
    cursor.gotoStart(False)
    texto.insertString(cursor, lineas[k], False)
    texto.insertControlCharacter(cursor, uno.getConstantByName("com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK"),
                                 False)


def parrafos(doc, numero, indice):
    enum = texto_de(doc, numero, indice).createEnumeration()
    while enum.hasMoreElements():
        yield enum.nextElement()


def numera(doc, paso):
    # On the whole text object, as the dialog applies it to a selected one.
    objeto = diapositiva(doc, paso["numera"]).getByIndex(paso["forma"] - 1)
    reglas = objeto.NumberingRules
    nivel = [p for p in reglas.getByIndex(0) if p.Name not in ("GraphicBitmap", "GraphicSize")]
    for p in nivel:
        if p.Name == "NumberingType":
            p.Value = uno.getConstantByName("com.sun.star.style.NumberingType.ARABIC")
        elif p.Name == "Suffix":
            p.Value = ")"
        elif p.Name == "Prefix":
            p.Value = ""
    uno.invoke(reglas, "replaceByIndex", (0, uno.Any("[]com.sun.star.beans.PropertyValue", tuple(nivel))))
    objeto.NumberingRules = reglas


def degrada(doc, paso):
    for parrafo in parrafos(doc, paso["degrada"], paso["forma"]):
        parrafo.NumberingLevel = parrafo.NumberingLevel + 1


PASOS.update({"avance": avance, "al_inicio": al_inicio, "numera": numera, "degrada": degrada})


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
