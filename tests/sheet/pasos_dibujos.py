"""Step kinds for the drawing items, played in LibreOffice Calc.

    {"tamano_original_imagen": "Personal!Picture 2"}   the editor's "original size" command on a picture
    {"conector_entre_formas": "Diagrama", "de": "9 Flowchart: Decision", "a": "10 Flowchart: Connector",
     "ancho": 3}                                 a straight arrow connector glued to two shapes
    {"orden": "ShowInvalid", "hoja": "Evaluación"}   a menu command on the sheet in view ("hoja": which one)
    {"agrupa": "Portada", "formas": ["Picture 1", "Picture 2"]}   the shapes selected and grouped
    {"borra_forma": "Portada!Picture 2"}                           a shape deleted
"""
import uno

CONTEXTO = None  # the editor's component context, set by resuelve_en_calc


def _forma(doc, hoja, nombre):
    dp = doc.Sheets.getByName(hoja).DrawPage
    for i in range(dp.Count):
        s = dp.getByIndex(i)
        if s.Name == nombre:
            return dp, s
    raise KeyError(nombre)


def _orden(doc, comando):
    """Runs an editor command (".uno:...") on the document's frame."""
    url = uno.createUnoStruct("com.sun.star.util.URL")
    url.Complete = url.Main = ".uno:" + comando
    url.Protocol = ".uno:"
    url.Path = comando
    frame = doc.CurrentController.Frame
    d = frame.queryDispatch(url, "", 0)
    if d is None:
        raise RuntimeError("command not available: " + comando)
    d.dispatch(url, ())


def _tamano_original(doc, paso):
    hoja, nombre = paso["tamano_original_imagen"].split("!", 1)
    _, s = _forma(doc, hoja, nombre)
    control = doc.CurrentController
    control.setActiveSheet(doc.Sheets.getByName(hoja))
    control.select(s)
    _orden(doc, "OriginalSize")


def _conector(doc, paso):
    from com.sun.star.drawing.ConnectorType import LINE
    dp, inicio = _forma(doc, paso["conector_entre_formas"], paso["de"])
    _, fin = _forma(doc, paso["conector_entre_formas"], paso["a"])
    c = doc.createInstance("com.sun.star.drawing.ConnectorShape")
    dp.add(c)
    c.StartShape = inicio
    c.EndShape = fin
    c.StartGluePointIndex = 2
    c.EndGluePointIndex = 0
    c.EdgeKind = LINE
    c.LineWidth = int(round(paso.get("ancho", 3) * 2540 / 72))
    c.LineEndName = "Arrow"


def _a_la_vista(doc, hoja):
    if hoja:
        doc.CurrentController.setActiveSheet(doc.Sheets.getByName(hoja))


def _orden_paso(doc, paso):
    _a_la_vista(doc, paso.get("hoja"))
    _orden(doc, paso["orden"])


def _agrupa(doc, paso):
    hoja = paso["agrupa"]
    _a_la_vista(doc, hoja)
    formas = CONTEXTO.ServiceManager.createInstanceWithContext("com.sun.star.drawing.ShapeCollection", CONTEXTO)
    for nombre in paso["formas"]:
        formas.add(_forma(doc, hoja, nombre)[1])
    doc.CurrentController.select(formas)
    _orden(doc, "FormatGroup")


def _borra_forma(doc, paso):
    hoja, nombre = paso["borra_forma"].split("!", 1)
    dp, s = _forma(doc, hoja, nombre)
    dp.remove(s)


PASOS = {"tamano_original_imagen": _tamano_original, "conector_entre_formas": _conector, "orden": _orden_paso,
         "agrupa": _agrupa, "borra_forma": _borra_forma}
