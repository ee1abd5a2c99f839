#!/usr/bin/python3
"""Plays a candidate in LibreOffice Writer, several documents in one editor:
opens each, does the work given as JSON through the editor's own commands,
and saves it as .docx.

    resuelve_en_writer.py <out folder> <profile dir> '<json object>'

The object maps an output name to {"origen": <in.docx>, "pasos": [steps]};
each is saved as <out folder>/<name>.docx.

Paragraphs given by number are counted from 1 in the main text.

Steps: {"bordes": 1, "ancho_pt": 6, "sombra": true}   a box border on paragraph 1
       {"estilo_parrafo": 3, "nombre": "Heading 1"}   a paragraph style (its API name)
       {"nuevo_estilo": "Elementos", "parrafo": 2, "color": 16711680}
                                                     a new paragraph style made from
                                                     paragraph 2 (its style the parent),
                                                     with that font colour, applied to it
       {"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS", "centrado": true}
                                                     the default page style's footer text
       {"vinculo": 1, "destino": "#Alcohol"}        the n-th hyperlink's target
       {"fondo_tabla": "FFFF00"}                     table 1's background colour
       {"bordes_tabla": "002060", "ancho_pt": 3}     every border of table 1
       {"formula_celda": "B6", "formula": "sum <B2:B5>"}  a formula in a cell of
                                                     table 1, as Table > Formula types it
       {"sube_parrafo": "Con objeto de", "veces": 3} moves the paragraph that
                                                     begins so up, as Ctrl+Alt+Up does
       {"salto_con_estilo": "CLAUSULA TERCERA"}      a page break with the default page
                                                     style before the paragraph that
                                                     begins so (Insert > More Breaks >
                                                     Manual Break with a page style)
       {"tabla": [4, 10], "tras": "Tabla de inventario:"}  a table of columns x rows
                                                     inserted on the empty line after the
                                                     paragraph that begins so, as Table >
                                                     Insert Table does
       {"marcador": "Marca1", "al_inicio": "Su grupo"}  a bookmark at the start of the
                                                     paragraph that begins so
       {"letra": "uno", "fuente": "Verdana", "puntos": 16, "negrita": true,
        "color": "0070C0"}                           the font of a bookmark's text
       {"centra": "uno"}                             the bookmark's paragraphs centred
       {"columnas": "dos", "cuantas": 2}             the bookmark's paragraph in a
                                                     section of that many columns, as
                                                     Format > Columns on a selection
       {"combina_fila": 1}                           table 1's row merged into one cell,
                                                     its paragraph centred
       {"nota": "endnote", "tras": "salud", "texto": "...", "formato": 3}
                                                     a note after the first occurrence of
                                                     the text, the kind's numbering set to
                                                     that numbering type
       {"alto_filas_cm": 1.5}                        every row of table 1 that high, exact
       {"imagen_cm": [2.5, 11], "relacion": 8}       picture 1 that far down and right of
                                                     the area of that relation (8, the
                                                     default: the page text area; 0 the
                                                     paragraph area)
       {"ordena": "Meses con cursos", "filas": 6, "ascendente": false}
                                                     the paragraphs after the one that
                                                     starts so, sorted as Tools > Sort
       {"conserva_con_siguiente": "Se recomienda"}   keep with next on that paragraph
       {"protege_cambios": "846"}                    changes recorded and their recording
                                                     protected with a password, as Edit >
                                                     Track Changes > Protect does
       {"primera_distinta": true}                    the page style's header and footer
                                                     not shared with the first page (with
                                                     "encabezado": true, the header put on
                                                     first, as the dialog needs it)
       {"numeracion_paginas": 2}                     the page style's number format
                                                     (com.sun.star.style.NumberingType:
                                                     2 I II III, 3 i ii iii)
       {"ordena_tabla": 5, "columna": 3, "tipo": "ALPHANUMERIC"}
                                                     the rows of table 5 below its first
                                                     sorted ascending by that column, as
                                                     Table > Sort does on those rows
       {"ancho_columnas_cm": 2, "tabla": 2}          every column of table 2 that wide
                                                     (Table Properties > Columns, the
                                                     table's width adapted)
       {"fila_con_formula": 4, "formula": "sum <A1:A9>"}
                                                     a row added at the end of table 4 and
                                                     the formula in its first cell, as
                                                     Table > Formula types it
       {"combina_celdas": 4, "rango": "A1:B1"}       those cells of table 4 merged
       {"reemplaza_todo": "duendecillo", "por": "hombrecillo", "con_cambios": false}
                                                     Find and Replace > Replace All, with
                                                     changes recorded or not
       {"borra_formato_directo": 1}                  the paragraph selected and Format >
                                                     Clear Direct Formatting (Ctrl+M)
       {"formato_palabra": "CONSUMIDOR", "negrita": true, "subrayado_palabras": true}
                                                     every whole word found (Find All,
                                                     match case) made bold and underlined,
                                                     with Individual words ticked
       {"guarda_como": "Carpeta/Nombre.htm", "filtro": "HTML (StarWriter)"}
                                                     File > Save As in that format, into
                                                     the out folder (the document is then
                                                     bound to that file)
       {"columnas_parrafo": "Quzmián se", "cuantas": 2}  the paragraph that begins so in a
                                                     section of that many columns, as
                                                     Format > Columns on a selection
       {"comentario": "pregoneros", "texto": "..."}  a comment with that text on the
                                                     first occurrence of the word, as
                                                     Insert > Comment on a selection
       {"estilo_de": "Épico", "nombre": "Heading 1"}  a paragraph style (its API name) on
                                                     the paragraph that begins so
       {"papel_pagina": 2, "ancho": 21590, "alto": 27940}  the paper (hundredths of a
                                                     millimetre) of the page style of
                                                     that page, as Format > Page Style
       {"solo_lectura": true}                        File > Properties > Security: open
                                                     the file read-only (saved to .docx
                                                     as the document's final mark)
       {"comentario_que_dice": "¿decidió?", "texto": "..."}
                                                     the comment that says so rewritten
       {"interlineado_proporcional": 200}            every paragraph of the text spaced at
                                                     that per cent (200: double), as
                                                     Format > Paragraph on the whole text
       {"modifica_estilo": "Heading 2", "puntos": 16, "centrado": true, "cursiva": false}
                                                     a paragraph style's font size,
                                                     centred paragraphs, italics, as
                                                     Styles > Edit Style sets them
       {"corchetes": "La cita", "parrafo": 3, "pagina": 4}
                                                     a double-bracket shape with that
                                                     text, anchored in paragraph n (the
                                                     last one when not given), as Insert
                                                     > Shape > Symbol Shapes and typing
                                                     into it make it; the editor must lay
                                                     its anchor out on that page
       {"espaciado_desde_pagina": 2, "hasta_pagina": 4, "antes_pt": 0}
                                                     the space before of each paragraph
                                                     whose end the editor lays out on
                                                     those pages, as Format > Paragraph
                                                     sets it
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.table import BorderLine2, ShadowFormat, TableBorder2, TableSortField  # noqa: E402
import resuelve_en_calc  # noqa: E402
from resuelve_en_calc import abre, pv, sesion  # noqa: E402

CARPETA = "."  # the out folder, where Save As puts its files


def parrafo_numero(doc, n):
    textos = doc.Text.createEnumeration()
    for _ in range(n):
        p = textos.nextElement()
    return p


def bordes(doc, paso):
    p = parrafo_numero(doc, paso["bordes"])
    linea = BorderLine2()
    linea.LineStyle = 0  # solid
    linea.LineWidth = round(paso["ancho_pt"] * 2540 / 72)
    linea.OuterLineWidth = linea.LineWidth
    linea.Color = 0
    for lado in ("TopBorder", "BottomBorder", "LeftBorder", "RightBorder"):
        p.setPropertyValue(lado, linea)
    if paso.get("sombra"):
        sombra = ShadowFormat()
        sombra.Location = uno.Enum("com.sun.star.table.ShadowLocation", "BOTTOM_RIGHT")
        sombra.ShadowWidth = 176
        sombra.Color = 0x808080
        p.ParaShadowFormat = sombra


def estilo_parrafo(doc, paso):
    parrafo_numero(doc, paso["estilo_parrafo"]).ParaStyleName = paso["nombre"]


def nuevo_estilo(doc, paso):
    p = parrafo_numero(doc, paso["parrafo"])
    familia = doc.StyleFamilies.getByName("ParagraphStyles")
    estilo = doc.createInstance("com.sun.star.style.ParagraphStyle")
    familia.insertByName(paso["nuevo_estilo"], estilo)
    estilo.ParentStyle = p.ParaStyleName
    estilo.CharColor = paso["color"]
    p.ParaStyleName = paso["nuevo_estilo"]


def pie(doc, paso):
    pagina = doc.StyleFamilies.getByName("PageStyles").getByName("Standard")
    pagina.FooterIsOn = True
    texto = pagina.FooterText
    texto.setString(paso["pie"])
    if paso.get("centrado"):
        cursor = texto.createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEnd(True)
        cursor.ParaAdjust = 3  # centred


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


def parrafo_que_empieza(doc, inicio):
    for parrafo in doc.Text.createEnumeration():
        if parrafo.supportsService("com.sun.star.text.Paragraph") and parrafo.String.startswith(inicio):
            return parrafo
    raise ValueError("no hay párrafo que empiece con %r" % inicio)


def despacha(doc, orden, argumentos=()):
    despacho = resuelve_en_calc.CONTEXTO.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.DispatchHelper", resuelve_en_calc.CONTEXTO)
    despacho.executeDispatch(doc.CurrentController.Frame, orden, "", 0, tuple(argumentos))


def sube_parrafo(doc, paso):
    parrafo = parrafo_que_empieza(doc, paso["sube_parrafo"])
    doc.CurrentController.ViewCursor.gotoRange(parrafo.Start, False)
    for _ in range(paso.get("veces", 1)):
        despacha(doc, ".uno:MoveUp")


def salto_con_estilo(doc, paso):
    parrafo = parrafo_que_empieza(doc, paso["salto_con_estilo"])
    doc.CurrentController.ViewCursor.gotoRange(parrafo.Start, False)
    # The dialog names the page style as the interface shows it.
    estilo = doc.StyleFamilies.getByName("PageStyles").getByName("Standard").DisplayName
    despacha(doc, ".uno:InsertBreak", (pv("Kind", 3), pv("TemplateName", estilo)))


def inserta_tabla(doc, paso):
    cursor = doc.Text.createTextCursorByRange(parrafo_que_empieza(doc, paso["tras"]).End)
    cursor.gotoNextParagraph(False)
    doc.CurrentController.ViewCursor.gotoRange(cursor, False)
    columnas, filas = paso["tabla"]
    despacha(doc, ".uno:InsertTable", (pv("Columns", columnas), pv("Rows", filas)))


def marcador(doc, paso):
    marca = doc.createInstance("com.sun.star.text.Bookmark")
    marca.Name = paso["marcador"]
    inicio = parrafo_que_empieza(doc, paso["al_inicio"]).Start
    doc.Text.insertTextContent(inicio, marca, False)


def ancla(doc, nombre):
    return doc.Bookmarks.getByName(nombre).getAnchor()


def letra(doc, paso):
    texto = ancla(doc, paso["letra"])
    for propiedad in ("CharFontName", "CharFontNameComplex", "CharFontNameAsian"):
        setattr(texto, propiedad, paso["fuente"])
    texto.CharHeight = paso["puntos"]
    texto.CharWeight = 150.0 if paso["negrita"] else 100.0
    texto.CharColor = int(paso["color"], 16)


def centra(doc, paso):
    texto = ancla(doc, paso["centra"])
    cursor = doc.Text.createTextCursorByRange(texto)
    cursor.ParaAdjust = 3  # centred


def seccion_de_columnas(doc, inicio, cuantas):
    """The paragraph at `inicio` in a section of its own, `cuantas` columns wide."""
    cursor = doc.Text.createTextCursorByRange(inicio)
    cursor.gotoStartOfParagraph(False)
    cursor.gotoEndOfParagraph(True)
    seccion = doc.createInstance("com.sun.star.text.TextSection")
    cols = seccion.TextColumns
    cols.setColumnCount(cuantas)
    seccion.TextColumns = cols
    doc.Text.insertTextContent(cursor, seccion, True)


def columnas(doc, paso):
    seccion_de_columnas(doc, ancla(doc, paso["columnas"]), paso["cuantas"])


def combina_fila(doc, paso):
    t = tabla(doc)
    fila = paso["combina_fila"]
    cursor = t.createCursorByCellName("A%d" % fila)
    cursor.goRight(t.Columns.Count - 1, True)
    cursor.mergeRange()
    celda = t.getCellByName("A%d" % fila)
    texto = celda.createTextCursor()
    texto.gotoEnd(True)
    texto.ParaAdjust = 3  # centred


def nota(doc, paso):
    encontrado = doc.createSearchDescriptor()
    encontrado.SearchString = paso["tras"]
    lugar = doc.findFirst(encontrado)
    servicio = "com.sun.star.text.Endnote" if paso["nota"] == "endnote" else "com.sun.star.text.Footnote"
    n = doc.createInstance(servicio)
    doc.Text.insertTextContent(lugar.End, n, False)
    n.String = paso["texto"]
    if "formato" in paso:
        ajustes = doc.EndnoteSettings if paso["nota"] == "endnote" else doc.FootnoteSettings
        ajustes.NumberingType = paso["formato"]


def alto_filas_cm(doc, paso):
    filas = tabla(doc).Rows
    for i in range(filas.Count):
        fila = filas.getByIndex(i)
        fila.IsAutoHeight = False
        fila.Height = round(paso["alto_filas_cm"] * 1000)


def imagen_cm(doc, paso):
    imagen = doc.GraphicObjects.getByIndex(0)
    abajo, derecha = paso["imagen_cm"]
    imagen.HoriOrient = 0  # NONE: "De la izquierda"
    relacion = paso.get("relacion", 8)  # 8: the page text area
    imagen.HoriOrientRelation = relacion
    imagen.HoriOrientPosition = round(derecha * 1000)
    imagen.VertOrient = 0
    imagen.VertOrientRelation = relacion
    imagen.VertOrientPosition = round(abajo * 1000)


def ordena(doc, paso):
    cursor = doc.Text.createTextCursorByRange(parrafo_que_empieza(doc, paso["ordena"]).End)
    cursor.gotoNextParagraph(False)
    for _ in range(paso["filas"] - 1):
        cursor.gotoNextParagraph(True)
    cursor.gotoEndOfParagraph(True)
    campo = TableSortField()
    campo.Field = 1
    campo.IsAscending = paso.get("ascendente", True)
    campo.FieldType = uno.Enum("com.sun.star.table.TableSortFieldType", "ALPHANUMERIC")
    campos = uno.Any("[]com.sun.star.table.TableSortField", (campo,))
    uno.invoke(cursor, "sort", ((pv("IsSortColumns", False), pv("SortFields", campos)),))


def conserva_con_siguiente(doc, paso):
    parrafo_que_empieza(doc, paso["conserva_con_siguiente"]).ParaKeepTogether = True


def protege_cambios(doc, paso):
    doc.RecordChanges = True
    # The dialog stores a hash of the password; any non-empty key protects.
    doc.RedlineProtectionKey = uno.ByteSequence(paso["protege_cambios"].encode("utf-8").ljust(16, b"\0"))


def estilo_de_pagina(doc):
    cursor = doc.Text.createTextCursorByRange(doc.Text.Start)
    return doc.StyleFamilies.getByName("PageStyles").getByName(cursor.PageStyleName)


def primera_distinta(doc, paso):
    estilo = estilo_de_pagina(doc)
    if paso.get("encabezado"):
        estilo.HeaderIsOn = True
    estilo.FirstIsShared = not paso["primera_distinta"]


def numeracion_paginas(doc, paso):
    estilo_de_pagina(doc).NumberingType = paso["numeracion_paginas"]


def tabla_numero(doc, n):
    return doc.TextTables.getByIndex(n - 1)


def ordena_tabla(doc, paso):
    t = tabla_numero(doc, paso["ordena_tabla"])
    ultima = "%s%d" % (chr(ord("A") + t.Columns.Count - 1), t.Rows.Count)
    rango = t.getCellRangeByName("A2:" + ultima)
    campo = TableSortField()
    campo.Field = paso["columna"]
    campo.IsAscending = True
    campo.FieldType = uno.Enum("com.sun.star.table.TableSortFieldType", paso.get("tipo", "ALPHANUMERIC"))
    campos = uno.Any("[]com.sun.star.table.TableSortField", (campo,))
    uno.invoke(rango, "sort", ((pv("IsSortColumns", False), pv("SortFields", campos)),))


def ancho_columnas_cm(doc, paso):
    # What Table Properties > Columns leaves with "Adapt table width" on and
    # every column's width typed in centimetres: each column the whole twips
    # nearest to it, the table as wide as they are. Through the API: the
    # table's width in 1/100 mm (one more than those twips are: the way back
    # to twips truncates), then its columns distributed evenly.
    t = tabla_numero(doc, paso["tabla"])
    n = t.Columns.Count
    twips = round(paso["ancho_columnas_cm"] * 1440 / 2.54)
    t.HoriOrient = 3  # LEFT: the width is the table's own
    t.Width = math.ceil(twips * n * 127 / 72) + 1
    doc.CurrentController.ViewCursor.gotoRange(t.getCellByName("A1").Start, False)
    despacha(doc, ".uno:SelectTable")
    despacha(doc, ".uno:DistributeColumns")


def fila_con_formula(doc, paso):
    t = tabla_numero(doc, paso["fila_con_formula"])
    t.Rows.insertByIndex(t.Rows.Count, 1)
    t.getCellByName("A%d" % t.Rows.Count).setFormula(paso["formula"])


def combina_celdas(doc, paso):
    t = tabla_numero(doc, paso["combina_celdas"])
    desde, hasta = paso["rango"].split(":")
    cursor = t.createCursorByCellName(desde)
    cursor.gotoCellByName(hasta, True)
    cursor.mergeRange()


def reemplaza_todo(doc, paso):
    doc.RecordChanges = bool(paso.get("con_cambios"))
    reemplazo = doc.createReplaceDescriptor()
    reemplazo.SearchString = paso["reemplaza_todo"]
    reemplazo.ReplaceString = paso["por"]
    if doc.replaceAll(reemplazo) == 0:
        raise ValueError("no está el texto %r" % paso["reemplaza_todo"])


def borra_formato_directo(doc, paso):
    parrafo = parrafo_numero(doc, paso["borra_formato_directo"])
    cursor = doc.CurrentController.ViewCursor
    cursor.gotoRange(parrafo.Start, False)
    cursor.gotoRange(parrafo.End, True)
    despacha(doc, ".uno:ResetAttributes")


def formato_palabra(doc, paso):
    busca = doc.createSearchDescriptor()
    busca.SearchString = paso["formato_palabra"]
    busca.SearchCaseSensitive = True
    busca.SearchWords = True
    hallados = doc.findAll(busca)
    for i in range(hallados.Count):
        texto = hallados.getByIndex(i)
        if paso.get("negrita"):
            texto.CharWeight = 150.0
        if paso.get("subrayado_palabras"):
            texto.CharUnderline = 1  # single
            texto.CharWordMode = True  # Individual words


def guarda_como(doc, paso):
    destino = os.path.join(CARPETA, paso["guarda_como"])
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    doc.storeAsURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", paso["filtro"]),))


def columnas_parrafo(doc, paso):
    seccion_de_columnas(doc, parrafo_que_empieza(doc, paso["columnas_parrafo"]).Start, paso["cuantas"])


def comentario(doc, paso):
    buscado = doc.createSearchDescriptor()
    buscado.SearchString = paso["comentario"]
    buscado.SearchWords = True
    lugar = doc.findFirst(buscado)
    nota = doc.createInstance("com.sun.star.text.textfield.Annotation")
    nota.Author = "Candidato"
    nota.Content = paso["texto"]
    lugar.Text.insertTextContent(lugar, nota, True)


def estilo_de(doc, paso):
    parrafo_que_empieza(doc, paso["estilo_de"]).ParaStyleName = paso["nombre"]


def papel_pagina(doc, paso):
    cursor = doc.CurrentController.ViewCursor
    cursor.jumpToPage(paso["papel_pagina"])
    estilo = doc.StyleFamilies.getByName("PageStyles").getByName(cursor.PageStyleName)
    estilo.Width = paso["ancho"]
    estilo.Height = paso["alto"]


def solo_lectura(doc, paso):
    doc.createInstance("com.sun.star.document.Settings").LoadReadonly = paso["solo_lectura"]


def comentario_que_dice(doc, paso):
    campos = doc.TextFields.createEnumeration()
    while campos.hasMoreElements():
        campo = campos.nextElement()
        if campo.supportsService("com.sun.star.text.textfield.Annotation") and \
                campo.Content == paso["comentario_que_dice"]:
            campo.Content = paso["texto"]
            return
    raise ValueError("no hay un comentario %r" % paso["comentario_que_dice"])


def interlineado_proporcional(doc, paso):
    interlineado = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    interlineado.Mode = 0  # proportional
    interlineado.Height = paso["interlineado_proporcional"]
    parrafos = doc.Text.createEnumeration()
    while parrafos.hasMoreElements():
        parrafo = parrafos.nextElement()
        if parrafo.supportsService("com.sun.star.text.Paragraph"):
            parrafo.ParaLineSpacing = interlineado


PASOS = {"bordes": bordes, "estilo_parrafo": estilo_parrafo, "nuevo_estilo": nuevo_estilo, "pie": pie,
         "vinculo": vinculo, "fondo_tabla": fondo_tabla, "bordes_tabla": bordes_tabla,
         "formula_celda": formula_celda, "sube_parrafo": sube_parrafo, "salto_con_estilo": salto_con_estilo,
         "tabla": inserta_tabla, "marcador": marcador, "letra": letra, "centra": centra, "columnas": columnas,
         "combina_fila": combina_fila, "nota": nota, "alto_filas_cm": alto_filas_cm, "imagen_cm": imagen_cm,
         "ordena": ordena, "conserva_con_siguiente": conserva_con_siguiente,
         "protege_cambios": protege_cambios, "primera_distinta": primera_distinta,
         "numeracion_paginas": numeracion_paginas, "ordena_tabla": ordena_tabla,
         "ancho_columnas_cm": ancho_columnas_cm, "fila_con_formula": fila_con_formula,
         "combina_celdas": combina_celdas,
         "reemplaza_todo": reemplaza_todo,
         "borra_formato_directo": borra_formato_directo, "formato_palabra": formato_palabra,
         "guarda_como": guarda_como,
         "columnas_parrafo": columnas_parrafo,
         "comentario": comentario, "estilo_de": estilo_de, "papel_pagina": papel_pagina,
         "solo_lectura": solo_lectura,
         "comentario_que_dice": comentario_que_dice,
         "interlineado_proporcional": interlineado_proporcional}


def modifica_estilo(doc, paso):
    estilo = doc.StyleFamilies.getByName("ParagraphStyles").getByName(paso["modifica_estilo"])
    if "puntos" in paso:
        estilo.CharHeight = paso["puntos"]
    if paso.get("centrado"):
        estilo.ParaAdjust = 3  # centred
    if paso.get("cursiva"):
        estilo.CharPosture = uno.Enum("com.sun.star.awt.FontSlant", "ITALIC")


def parrafos(doc):
    """The paragraphs of the main text, in order (tables left out)."""
    todos = []
    textos = doc.Text.createEnumeration()
    while textos.hasMoreElements():
        p = textos.nextElement()
        if p.supportsService("com.sun.star.text.Paragraph"):
            todos.append(p)
    return todos


def pagina_de(doc, rango):
    cursor = doc.CurrentController.ViewCursor
    cursor.gotoRange(rango, False)
    return cursor.getPage()


def corchetes(doc, paso):
    ancla = parrafo_numero(doc, paso["parrafo"]) if "parrafo" in paso else parrafos(doc)[-1]
    forma = doc.createInstance("com.sun.star.drawing.CustomShape")
    forma.AnchorType = uno.Enum("com.sun.star.text.TextContentAnchorType", "AT_PARAGRAPH")
    doc.Text.insertTextContent(doc.Text.createTextCursorByRange(ancla.getEnd()), forma, False)
    tamano = uno.createUnoStruct("com.sun.star.awt.Size")
    tamano.Width, tamano.Height = 8000, 1500
    forma.Size = tamano
    geometria = [g for g in forma.CustomShapeGeometry if g.Name != "Type"]
    forma.CustomShapeGeometry = tuple(geometria + [pv("Type", "bracket-pair")])
    forma.TextBox = True
    forma.setString(paso["corchetes"])
    if "pagina" in paso and pagina_de(doc, forma.Anchor) != paso["pagina"]:
        raise ValueError("el ancla de la forma está en la página %d" % pagina_de(doc, forma.Anchor))


def espaciado_desde_pagina(doc, paso):
    desde, hasta = paso["espaciado_desde_pagina"], paso.get("hasta_pagina", 10 ** 6)
    # Every page read before any change moves the text.
    elegidos = [p for p in parrafos(doc) if desde <= pagina_de(doc, p.getEnd()) <= hasta]
    for p in elegidos:
        p.ParaTopMargin = round(paso["antes_pt"] * 2540 / 72)


PASOS.update({"modifica_estilo": modifica_estilo, "corchetes": corchetes,
              "espaciado_desde_pagina": espaciado_desde_pagina})


def main():
    global CARPETA
    carpeta, perfil, trabajos = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    CARPETA = carpeta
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
