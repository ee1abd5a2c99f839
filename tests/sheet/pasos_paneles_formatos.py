"""Step kinds for the window split, number-format and validation items.

    {"divide": "Ventas", "en": "A8", "primera": 51}
        splits the window of sheet Ventas above and left of A8 (Window >
        Split Window with the cursor on A8) and scrolls the lower pane so
        that row 51 is its first row; with "encabezados": false the column
        and row headings are hidden first (View > Column & Row Headers)
    {"formato": "Inventario!A4:A24", "codigo": "\\"XR\\"0"}
        a number format code on a range
    {"lista": "Objetivos!G3:G18", "origen": "\\"ALCANZADO\\";\\"NO ALCANZADO\\""}
        a list validation with the given source
"""
import uno


def _divide(doc, paso):
    ctl = doc.getCurrentController()
    hoja = doc.Sheets.getByName(paso["divide"])
    ctl.setActiveSheet(hoja)
    # The split is made on the view: a hidden document has none of any
    # size, so its window is given one and shown first.
    ventana = ctl.getFrame().getContainerWindow()
    ventana.setPosSize(0, 0, 1000, 800, 15)
    ventana.setVisible(True)
    if not paso.get("encabezados", True):
        ctl.HasColumnRowHeaders = False
    ctl.select(hoja.getCellRangeByName(paso["en"]))
    ctx = uno.getComponentContext()
    despacho = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    despacho.executeDispatch(ctl.getFrame(), ".uno:SplitWindow", "", 0, ())
    if "primera" in paso:
        ctl.getByIndex(ctl.getCount() - 1).setFirstVisibleRow(int(paso["primera"]) - 1)


def _formato(doc, paso):
    hoja, rango = paso["formato"].split("!")
    formatos = doc.NumberFormats
    # The code is written in English notation ("0.00"); the format is made
    # in the editor's own regional setting, as a candidate typing the code
    # there in its own notation would make it.
    ingles = uno.createUnoStruct("com.sun.star.lang.Locale", "en", "US", "")
    clave = formatos.addNewConverted(paso["codigo"], ingles, uno.createUnoStruct("com.sun.star.lang.Locale"))
    doc.Sheets.getByName(hoja).getCellRangeByName(rango).NumberFormat = clave


def _lista(doc, paso):
    from com.sun.star.sheet.ValidationType import LIST
    hoja, rango = paso["lista"].split("!")
    celdas = doc.Sheets.getByName(hoja).getCellRangeByName(rango)
    regla = celdas.Validation
    regla.Type = LIST
    regla.setFormula1(paso["origen"])
    celdas.Validation = regla


PASOS = {"divide": _divide, "formato": _formato, "lista": _lista}
