"""Step kinds for sheet, page and view settings (print area, page header,
deleting and renaming sheets, tab colours, zoom) and cell comments.

    {"comentario": "Hoja!B6", "texto": "..."}   Insert > Comment
    {"borra_comentario": "Hoja!H5"}             Sheet > Cell Comment > Delete Comment
"""
from com.sun.star.table import CellRangeAddress


def _hoja(doc, nombre):
    return doc.Sheets.getByName(nombre)


def _area_impresion(doc, paso):
    """{"area_impresion": "Hoja", "rango": "A2:E22"}"""
    h = _hoja(doc, paso["area_impresion"])
    r = h.getCellRangeByName(paso["rango"]).getRangeAddress()
    a = CellRangeAddress()
    a.Sheet, a.StartColumn, a.StartRow, a.EndColumn, a.EndRow = r.Sheet, r.StartColumn, r.StartRow, r.EndColumn, r.EndRow
    h.setPrintAreas((a,))


def _encabezado(doc, paso):
    """{"encabezado": "Hoja", "seccion": "izquierda"|"centro"|"derecha",
        "nombre_hoja": true} inserts the sheet-name field; "texto": "..." types text."""
    h = _hoja(doc, paso["encabezado"])
    estilo = doc.StyleFamilies.getByName("PageStyles").getByName(h.PageStyle)
    estilo.HeaderIsOn = True
    contenido = estilo.RightPageHeaderContent
    texto = {"izquierda": contenido.LeftText, "centro": contenido.CenterText,
             "derecha": contenido.RightText}[paso.get("seccion", "izquierda")]
    texto.setString("")
    cursor = texto.createTextCursor()
    if paso.get("nombre_hoja"):
        campo = doc.createInstance("com.sun.star.text.TextField.SheetName")
        texto.insertTextContent(cursor, campo, False)
    if paso.get("texto"):
        texto.insertString(cursor, paso["texto"], False)
    estilo.RightPageHeaderContent = contenido
    estilo.LeftPageHeaderContent = contenido


def _elimina_hoja(doc, paso):
    """{"elimina_hoja": "Hoja"}"""
    doc.Sheets.removeByName(paso["elimina_hoja"])


def _renombra(doc, paso):
    """{"renombra": "Hoja", "a": "Nuevo"}"""
    _hoja(doc, paso["renombra"]).setName(paso["a"])


def _color_etiqueta(doc, paso):
    """{"color_etiqueta": "Hoja", "rgb": "0066CC"}"""
    _hoja(doc, paso["color_etiqueta"]).TabColor = int(paso["rgb"], 16)


def _zoom(doc, paso):
    """{"zoom": 125} on the current view."""
    vista = doc.getCurrentController()
    vista.ZoomType = 3  # by value
    vista.ZoomValue = int(paso["zoom"])


def _celda(doc, texto):
    hoja, celda = texto.split("!")
    h = _hoja(doc, hoja)
    return h, h.getCellRangeByName(celda).getCellAddress()


def _comentario(doc, paso):
    h, a = _celda(doc, paso["comentario"])
    h.Annotations.insertNew(a, paso.get("texto", "Revisar"))


def _borra_comentario(doc, paso):
    h, a = _celda(doc, paso["borra_comentario"])
    notas = h.Annotations
    for i in range(notas.Count):
        p = notas.getByIndex(i).Position
        if p.Column == a.Column and p.Row == a.Row:
            notas.removeByIndex(i)
            return
    raise KeyError(paso["borra_comentario"])


PASOS = {
    "comentario": _comentario,
    "borra_comentario": _borra_comentario,
    "area_impresion": _area_impresion,
    "encabezado": _encabezado,
    "elimina_hoja": _elimina_hoja,
    "renombra": _renombra,
    "color_etiqueta": _color_etiqueta,
    "zoom": _zoom,
}
