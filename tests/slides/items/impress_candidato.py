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
       {"sin_linea": 1, "forma": 1} shape 1 of slide 1 without its line (line
                                    style: none)
       {"degradado": 1, "forma": 1} shape 1 of slide 1 filled with the
                                    editor's default gradient
       {"alinea": 1, "forma": 2}    selects shape 2 of slide 1 alone and
                                    centres it on the slide both ways
                                    (Alinear: centrado, centro)
       {"comentario": 4, "texto": "..."}  the text of slide 4's first comment
                                    replaced
       {"sin_animacion": 5, "forma": 1}  the entrance effects of shape 1 of
                                    slide 5 (its paragraphs' too) removed from
                                    the slide's animation sequence
       {"transicion": [1, 2], "tipo": "FOURBOXWIPE", "subtipo": "CORNERSOUT"}
                                    the slides' transition (the Slide
                                    Transition panel's variant: "Forma", "Más")
       {"avance": [1, 2, 3], "segundos": 3}  the slides (or one: "avance": 3)
                                    advance automatically after that time
       {"vertical": 1}              the slide size turned to portrait (every
                                    slide takes the size of the one changed)
       {"ancho": 1, "forma": 31, "cm": 6.5}
                                    shape 31 of slide 1 given that width, its
                                    height and place kept (Posición y tamaño)
       {"columnas": 3, "forma": 2, "numero": 2, "cm": 1.3}
                                    the text of shape 2 of slide 3 in that many
                                    columns that far apart (Columnas)
       {"nueva_tras": 3, "numero": 19}
                                    a new slide after slide 3 (Diapositiva
                                    nueva) given the editor's layout number 19,
                                    "Solo el título"
       {"sube": 3}                  slide 3 moved up one place (Mover
                                    diapositiva hacia arriba)

An output given as {"origen": <in>, "pasos": [steps]} starts from that input
instead.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
import resuelve_en_calc  # noqa: E402
from resuelve_en_calc import abre, aplica, pv, sesion  # noqa: E402
from com.sun.star.lang import DisposedException  # noqa: E402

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


def forma(doc, numero, indice):
    return diapositiva(doc, numero).getByIndex(indice - 1)


def sin_linea(doc, paso):
    forma(doc, paso["sin_linea"], paso["forma"]).LineStyle = uno.Enum("com.sun.star.drawing.LineStyle", "NONE")


def degradado(doc, paso):
    forma(doc, paso["degradado"], paso["forma"]).FillStyle = uno.Enum("com.sun.star.drawing.FillStyle", "GRADIENT")


def alinea(doc, paso):
    doc.CurrentController.select(forma(doc, paso["alinea"], paso["forma"]))
    despacha(doc, ".uno:AlignCenter")
    despacha(doc, ".uno:AlignMiddle")


def comentario(doc, paso):
    notas = diapositiva(doc, paso["comentario"]).createAnnotationEnumeration()
    notas.nextElement().TextRange.setString(paso["texto"])


def elementos(enumeracion):
    lista = []
    while enumeracion.hasMoreElements():
        lista.append(enumeracion.nextElement())
    return lista


def hijos(nodo):
    return elementos(nodo.createEnumeration()) if hasattr(nodo, "createEnumeration") else []


def apunta_a(nodo, forma):
    """Whether an animation node, or one below it, animates `forma` or one of its paragraphs."""
    objetivo = getattr(nodo, "Target", None)
    if objetivo is not None and (objetivo == forma or getattr(objetivo, "Shape", None) == forma):
        return True
    return any(apunta_a(h, forma) for h in hijos(nodo))


def quita_de(nodo, forma):
    """Removes the effects on `forma` below `nodo`; true when `nodo` is left without children."""
    for h in hijos(nodo):
        if not hijos(h) or getattr(h, "Target", None) is not None:
            continue
        efecto = any(d.Name == "preset-id" for d in h.UserData)
        if (efecto and apunta_a(h, forma)) or (not efecto and quita_de(h, forma)):
            nodo.removeChild(h)
    return not hijos(nodo)


def sin_animacion(doc, paso):
    pagina = diapositiva(doc, paso["sin_animacion"])
    quita_de(pagina.AnimationNode, pagina.getByIndex(paso["forma"] - 1))


def transicion(doc, paso):
    from com.sun.star.animations import TransitionSubType, TransitionType
    for n in paso["transicion"]:
        pagina = diapositiva(doc, n)
        pagina.TransitionType = getattr(TransitionType, paso["tipo"])
        pagina.TransitionSubtype = getattr(TransitionSubType, paso["subtipo"])


def avance(doc, paso):
    numeros = paso["avance"] if isinstance(paso["avance"], list) else [paso["avance"]]
    for n in numeros:
        pagina = diapositiva(doc, n)
        pagina.Change = 1
        pagina.HighResDuration = float(paso["segundos"])


def vertical(doc, paso):
    pagina = diapositiva(doc, paso["vertical"])
    ancho, alto = pagina.Width, pagina.Height
    if ancho > alto:
        pagina.Width, pagina.Height = alto, ancho


def seleccionada(doc, numero, indice):
    forma = diapositiva(doc, numero).getByIndex(indice - 1)
    doc.CurrentController.select(forma)
    return forma


def ancho(doc, paso):
    forma = seleccionada(doc, paso["ancho"], paso["forma"])
    tamano = forma.getSize()
    tamano.Width = int(round(paso["cm"] * 1000))
    posicion = forma.getPosition()
    forma.setSize(tamano)
    forma.setPosition(posicion)


def columnas(doc, paso):
    forma = seleccionada(doc, paso["columnas"], paso["forma"])
    cols = forma.TextColumns
    if cols is None:
        ctx = resuelve_en_calc.CONTEXTO
        cols = ctx.ServiceManager.createInstanceWithContext("com.sun.star.text.TextColumns", ctx)
    cols.setColumnCount(paso["numero"])
    cols.AutomaticDistance = int(round(paso["cm"] * 1000))
    forma.TextColumns = cols


def nueva_tras(doc, paso):
    diapositiva(doc, paso["nueva_tras"])
    despacha(doc, ".uno:InsertPage")
    despacha(doc, ".uno:AssignLayout", (pv("WhatLayout", paso["numero"]),))


def sube(doc, paso):
    diapositiva(doc, paso["sube"])
    despacha(doc, ".uno:MovePageUp")


PASOS = {"diseno": diseno, "centra": centra, "sin_linea": sin_linea, "degradado": degradado, "alinea": alinea,
         "comentario": comentario, "sin_animacion": sin_animacion, "transicion": transicion, "avance": avance,
         "vertical": vertical, "ancho": ancho, "columnas": columnas, "nueva_tras": nueva_tras, "sube": sube}


class EditorCaido(Exception):
    """The editor went away after the output was stored."""


def trabaja(escritorio, origen, destino, pasos):
    """The input opened in a window of its own, the steps applied, stored at `destino`."""
    doc = abre(escritorio, origen, oculto=False)
    guardado = False
    try:
        aplica(doc, pasos, PASOS)
        doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", FILTRO),))
        guardado = True
    finally:
        try:
            doc.close(True)
        except DisposedException:
            # The editor sometimes dies closing a window on a loaded machine;
            # what it stored before stands.
            if guardado:
                raise EditorCaido()
            raise


# Steps on lists:
#   {"al_inicio": 2, "forma": 2, "parrafo": 4}  paragraph 4 of that shape's
#                                        text cut and pasted as its first one
#   {"numera": 3, "forma": 2}            the shape's list numbered "1) 2) 3)"
#                                        (Viñetas y numeración: 1, 2, 3 with ")"
#                                        after the number)
#   {"degrada": 3, "forma": 2}           every line of the shape's list one level
#                                        down (Degradar)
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


PASOS.update({"al_inicio": al_inicio, "numera": numera, "degrada": degrada})


# Steps on sounds, comments, groups, objects, footers and shows:
#   {"sonido": 1, "archivo": "explos.wav"}  slide 1's transition sound picked
#                                        from the editor's list (its gallery)
#   {"comenta": 1, "texto": "..."}       a comment added to slide 1 by the
#                                        editor's command (Insertar comentario)
#   {"comenta_api": 1, "autor": "...", "texto": "..."}
#                                        a comment made through the programming
#                                        interface, its date left unset
#   {"borra_en_grupo": 1, "forma": 2, "hijo": 5}
#                                        item 5 of group 2 of slide 1 deleted
#   {"hoja_incrustada": 1}               a new spreadsheet embedded in slide 1
#                                        (Insertar objeto OLE: hoja de cálculo)
#   {"pie": 2, "texto": "...", "fecha": true}
#                                        slide 2 shows that footer (and a
#                                        variable date) (Cabecera y pie)
#   {"personalizada": "Corto", "diapositivas": [3, 1]}
#                                        a custom show of those slides
def sonido(doc, paso):
    ctx = resuelve_en_calc.CONTEXTO
    rutas = ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSubstitution", ctx)
    url = rutas.substituteVariables("$(inst)/share/gallery/sounds/" + paso["archivo"], True)
    diapositiva(doc, paso["sonido"]).Sound = url


def comenta(doc, paso):
    pagina = diapositiva(doc, paso["comenta"])
    antes = len(elementos(pagina.createAnnotationEnumeration()))
    despacha(doc, ".uno:InsertAnnotation")
    notas = elementos(pagina.createAnnotationEnumeration())
    if len(notas) == antes:
        raise ValueError("el editor no añadió el comentario")
    notas[-1].TextRange.setString(paso["texto"])


def comenta_api(doc, paso):
    nota = diapositiva(doc, paso["comenta_api"]).createAndInsertAnnotation()
    nota.Author = paso["autor"]
    nota.TextRange.setString(paso["texto"])


def borra_en_grupo(doc, paso):
    grupo = forma(doc, paso["borra_en_grupo"], paso["forma"])
    grupo.remove(grupo.getByIndex(paso["hijo"] - 1))


def hoja_incrustada(doc, paso):
    from com.sun.star.awt import Point, Size
    pagina = diapositiva(doc, paso["hoja_incrustada"])
    objeto = doc.createInstance("com.sun.star.drawing.OLE2Shape")
    pagina.add(objeto)
    objeto.CLSID = "47BBB4CB-CE4C-4E80-A591-42D9AE74950F"
    objeto.setPosition(Point(2000, 5000))
    objeto.setSize(Size(8000, 4000))


def pie(doc, paso):
    pagina = diapositiva(doc, paso["pie"])
    pagina.IsFooterVisible = True
    pagina.FooterText = paso["texto"]
    if paso.get("fecha"):
        pagina.IsDateTimeVisible = True
        pagina.IsDateTimeFixed = False


def personalizada(doc, paso):
    shows = doc.CustomPresentations
    show = shows.createInstance()
    for i, n in enumerate(paso["diapositivas"]):
        show.insertByIndex(i, doc.DrawPages.getByIndex(n - 1))
    shows.insertByName(paso["personalizada"], show)


PASOS.update({"sonido": sonido, "comenta": comenta, "comenta_api": comenta_api, "borra_en_grupo": borra_en_grupo,
              "hoja_incrustada": hoja_incrustada, "pie": pie, "personalizada": personalizada})


def main():
    origen, carpeta, perfil, salidas = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    pendientes = []
    for nombre, pasos in salidas.items():
        entrada = origen
        if isinstance(pasos, dict):
            entrada, pasos = pasos["origen"], pasos["pasos"]
        pendientes.append((os.path.join(carpeta, nombre + ".pptx"), entrada, pasos))
    # When the editor dies, a new one goes on from the output it was making.
    for _ in range(3):
        with sesion(perfil, "tervoxa_impress") as escritorio:
            if escritorio is None:
                return 1
            try:
                while pendientes:
                    destino, entrada, pasos = pendientes[0]
                    try:
                        trabaja(escritorio, entrada, destino, pasos)
                    except EditorCaido:
                        pendientes.pop(0)
                        break
                    except DisposedException:
                        break
                    pendientes.pop(0)
            except ValueError as e:
                print(e, file=sys.stderr)
                return 2
        if not pendientes:
            return 0
        try:
            os.remove(os.path.join(perfil, ".lock"))
        except OSError:
            pass
    print("the editor went away three times", file=sys.stderr)
    return 3


if __name__ == "__main__":
    sys.exit(main())
