"""Step kinds for pictures, hyperlinks and charts, played through Calc's own
API:

    {"imagen_tamano": "Hoja", "nombre": "Picture 2", "ancho_cm": 3, "alto_cm": 3}
    {"vinculo_imagen": "Hoja", "nombre": "Picture 2", "url": "mailto:a@b.mx"}
    {"vinculo_celda": "Hoja!A10", "url": "mailto:a@b.mx", "texto": "escribir"}
    {"grafico": "Hoja nueva", "datos": "Ventas!A3:B12", "tipo": "pastel3d", "titulo": "..."}
        a new sheet holding an embedded chart (Calc has no chart sheets)
    {"lote": [{"origen": "a.xlsx", "destino": "b.xlsx", "pasos": [...]}, ...]}
        further workbooks solved and saved in the same editor session
"""
import uno
from com.sun.star.awt import Rectangle, Size
from com.sun.star.beans import PropertyValue


def _pv(nombre, valor):
    p = PropertyValue()
    p.Name = nombre
    p.Value = valor
    return p


def _forma(doc, hoja, nombre):
    pagina = doc.Sheets.getByName(hoja).DrawPage
    for i in range(pagina.Count):
        s = pagina.getByIndex(i)
        if s.Name == nombre:
            return s
    raise KeyError("no shape %r on %r" % (nombre, hoja))


def _imagen_tamano(doc, paso):
    s = _forma(doc, paso["imagen_tamano"], paso["nombre"])
    s.Size = Size(int(round(paso["ancho_cm"] * 1000)), int(round(paso["alto_cm"] * 1000)))


def _vinculo_imagen(doc, paso):
    _forma(doc, paso["vinculo_imagen"], paso["nombre"]).Hyperlink = paso["url"]


def _vinculo_celda(doc, paso):
    hoja, celda = paso["vinculo_celda"].split("!")
    c = doc.Sheets.getByName(hoja).getCellRangeByName(celda)
    campo = doc.createInstance("com.sun.star.text.TextField.URL")
    campo.URL = paso["url"]
    campo.Representation = paso.get("texto", paso["url"])
    c.insertTextContent(c.createTextCursor(), campo, False)


def _grafico(doc, paso):
    nombre = paso["grafico"]
    hojas = doc.Sheets
    hojas.insertNewByName(nombre, hojas.Count)
    hoja_datos, rango = paso["datos"].split("!")
    direccion = hojas.getByName(hoja_datos).getCellRangeByName(rango).getRangeAddress()
    graficos = hojas.getByName(nombre).Charts
    graficos.addNewByName("Grafico1", Rectangle(500, 500, 16000, 10000), (direccion,), True, True)
    g = graficos.getByName("Grafico1").EmbeddedObject
    tipo = paso.get("tipo", "pastel3d")
    if tipo in ("pastel3d", "pastel", "anillo"):
        g.Diagram = g.createInstance("com.sun.star.chart.DonutDiagram" if tipo == "anillo"
                                     else "com.sun.star.chart.PieDiagram")
        if tipo == "pastel3d":
            g.Diagram.Dim3D = True
    g.HasMainTitle = True
    g.Title.String = paso["titulo"]
    g.HasLegend = True


def _lote(doc, paso):
    import resuelve_en_calc as calc
    escritorio = doc.getCurrentController().getFrame().getCreator()
    conocidos = calc._pasos()
    for caso in paso["lote"]:
        otro = calc.abre(escritorio, caso["origen"])
        try:
            calc.aplica(otro, caso["pasos"], conocidos)
            calc.guarda_xlsx(otro, caso["destino"])
        finally:
            otro.close(True)


PASOS = {
    "imagen_tamano": _imagen_tamano,
    "vinculo_imagen": _vinculo_imagen,
    "vinculo_celda": _vinculo_celda,
    "grafico": _grafico,
    "lote": _lote,
}
