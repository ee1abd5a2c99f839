#!/usr/bin/python3
"""Has LibreOffice Writer protect a document and save it as .docx, each way
given as JSON, one output file each; the session, profile and properties
come from the Calc player beside the spreadsheet tests.

    guarda_en_writer.py <in.docx> <out folder> <profile dir> '<json object>'

The object maps an output name to what is done before saving it:
    {"abrir": {"contrasena": "abc"}}         a password to open (an encrypted package)
    {"cambios": {"protege_cambios": "846"}}  records changes, protected by a password
    {"seccion": {"seccion_protegida": "x"}}  a section protected by a password
    {"reemplaza_fuente": ["Verdana", "Comic Sans MS"]}
                                             Find and Replace of a font, by attributes
    {"pagina_horizontal": "e12"}             the paragraph of a bookmark starts a landscape
                                             page, the next one a default page again
                                             (two manual page breaks with a page style)
    {"interlineado_fijo": 16}                every paragraph's line spacing fixed at 16 pt
    {"estilo_en": ["in", "con"], "estilo": "Heading 2"}
                                             the paragraph style of each bookmark's paragraph
    {"primer_parrafo": {"CharHeight": 16}}   character properties of the first paragraph
    {"texto_de_comentario": "Nuevo"}         the first comment's text rewritten
    {"comenta": "msg", "comentario": "Nota"} a comment on a bookmark's paragraph, from the
                                             bookmark's start
    {"lista_numerada": "Lista"}              the list of a bookmark's paragraphs numbered 1. 2. 3.
    {"bordes_primera_tabla": {"exterior": 1, "vertical": 0.75, "color": "FFC000"}}
                                             the first table's outside and inside vertical
                                             lines (widths in points), its inside horizontal
                                             lines left as they are
    {"fondo_celda": ["A1", "FFFF00"]}        a cell of the first table given a background
                                             colour, as the table properties' background
                                             page gives it to the selected cell
Each output starts again from the input document.
"""
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sheet"))

import uno  # noqa: E402
from com.sun.star.beans import NamedValue  # noqa: E402
from resuelve_en_calc import abre, pv, sesion  # noqa: E402

FILTRO = "MS Word 2007 XML"


def nv(nombre, valor):
    v = NamedValue()
    v.Name = nombre
    v.Value = valor
    return v


def clave(contrasena):
    """A protection key as the editor keeps one: a hash of the password."""
    return uno.ByteSequence(hashlib.sha1(contrasena.encode("utf-8")).digest())


def edita(doc, pasos):
    """The edits of a candidate's work, in the docstring's order."""
    if "interlineado_fijo" in pasos:
        interlineado = uno.createUnoStruct("com.sun.star.style.LineSpacing")
        interlineado.Mode = 3  # FIX
        interlineado.Height = round(pasos["interlineado_fijo"] * 2540 / 72)
        cursor = doc.Text.createTextCursor()
        cursor.gotoEnd(True)
        cursor.ParaLineSpacing = interlineado
    for marca in pasos.get("estilo_en", []):
        doc.Bookmarks.getByName(marca).Anchor.ParaStyleName = pasos["estilo"]
    if "primer_parrafo" in pasos:
        parrafo = doc.Text.createEnumeration().nextElement()
        for nombre, valor in pasos["primer_parrafo"].items():
            parrafo.setPropertyValue(nombre, valor)
    if "texto_de_comentario" in pasos:
        campos = doc.TextFields.createEnumeration()
        while campos.hasMoreElements():
            campo = campos.nextElement()
            if campo.supportsService("com.sun.star.text.textfield.Annotation"):
                campo.Content = pasos["texto_de_comentario"]
                break
    if "comenta" in pasos:
        comentario = doc.createInstance("com.sun.star.text.textfield.Annotation")
        comentario.Author = "Candidato"
        comentario.Content = pasos["comentario"]
        cursor = doc.Text.createTextCursorByRange(doc.Bookmarks.getByName(pasos["comenta"]).Anchor.getStart())
        cursor.gotoEndOfParagraph(True)
        doc.Text.insertTextContent(cursor, comentario, True)
    if "lista_numerada" in pasos:
        marca = doc.Bookmarks.getByName(pasos["lista_numerada"]).Anchor
        parrafos = marca.createEnumeration()
        while parrafos.hasMoreElements():
            parrafo = parrafos.nextElement()
            reglas = parrafo.NumberingRules
            nivel = [p for p in reglas.getByIndex(0) if p.Name not in ("BulletChar", "BulletFontName")]
            for p in nivel:
                if p.Name == "NumberingType":
                    p.Value = 4  # ARABIC
                elif p.Name == "Suffix":
                    p.Value = "."
                elif p.Name == "ListFormat":
                    p.Value = "%1."
            uno.invoke(reglas, "replaceByIndex", (0, uno.Any("[]com.sun.star.beans.PropertyValue", tuple(nivel))))
            parrafo.NumberingRules = reglas
    if "bordes_primera_tabla" in pasos:
        pedidos = pasos["bordes_primera_tabla"]

        def linea(puntos):
            borde = uno.createUnoStruct("com.sun.star.table.BorderLine2")
            borde.LineStyle = 0  # SOLID
            borde.LineWidth = round(puntos * 2540 / 72)
            borde.OuterLineWidth = borde.LineWidth
            borde.Color = int(pedidos["color"], 16)
            return borde
        tabla = doc.TextTables.getByIndex(0)
        bordes = tabla.TableBorder2
        for lado in ("Top", "Bottom", "Left", "Right"):
            setattr(bordes, lado + "Line", linea(pedidos["exterior"]))
            setattr(bordes, "Is" + lado + "LineValid", True)
        bordes.VerticalLine = linea(pedidos["vertical"])
        bordes.IsVerticalLineValid = True
        bordes.IsHorizontalLineValid = False
        tabla.TableBorder2 = bordes
    if "fondo_celda" in pasos:
        celda, color = pasos["fondo_celda"]
        doc.TextTables.getByIndex(0).getCellByName(celda).BackColor = int(color, 16)


def guarda(doc, destino, pasos):
    edita(doc, pasos)
    props = [pv("FilterName", FILTRO)]
    if "protege_cambios" in pasos:
        doc.RecordChanges = True
        doc.RedlineProtectionKey = clave(pasos["protege_cambios"])
    if "seccion_protegida" in pasos:
        seccion = doc.createInstance("com.sun.star.text.TextSection")
        doc.Text.insertTextContent(doc.Text.getEnd(), seccion, False)
        seccion.IsProtected = True
        seccion.ProtectionKey = clave(pasos["seccion_protegida"])
    if "reemplaza_fuente" in pasos:
        de, a = pasos["reemplaza_fuente"]
        r = doc.createReplaceDescriptor()
        r.SearchString = ""
        r.ReplaceString = ""
        r.setSearchAttributes((pv("CharFontName", de),))
        r.setReplaceAttributes((pv("CharFontName", a),))
        doc.replaceAll(r)
    if "pagina_horizontal" in pasos:
        marca = doc.Bookmarks.getByName(pasos["pagina_horizontal"]).Anchor
        cursor = marca.Text.createTextCursorByRange(marca)
        cursor.PageDescName = "Landscape"
        cursor.gotoNextParagraph(False)
        cursor.PageDescName = "Standard"
    if "contrasena" in pasos:
        datos = uno.Any("[]com.sun.star.beans.NamedValue",
                        (nv("OOXPassword", pasos["contrasena"]), nv("CryptoType", "Standard")))
        props.append(pv("EncryptionData", datos))
    uno.invoke(doc, "storeToURL", (uno.systemPathToFileUrl(os.path.abspath(destino)),
                                   uno.Any("[]com.sun.star.beans.PropertyValue", tuple(props))))


def en_cada_salida(argumentos, haz):
    """The command line's document (<in> <out folder> <profile dir> '<json
    object>') opened afresh in one editor for each output the object names,
    `haz(doc, destino, pasos)` run on it with the output's .docx path, and
    closed. 1 when the editor did not answer, else 0."""
    origen, carpeta, perfil, salidas = argumentos[1], argumentos[2], argumentos[3], json.loads(argumentos[4])
    with sesion(perfil, "tervoxa_writer") as escritorio:
        if escritorio is None:
            return 1
        for nombre, pasos in salidas.items():
            doc = abre(escritorio, origen)
            try:
                haz(doc, os.path.join(carpeta, nombre + ".docx"), pasos)
            finally:
                doc.close(True)
        return 0


def main():
    return en_cada_salida(sys.argv, guarda)


if __name__ == "__main__":
    sys.exit(main())
