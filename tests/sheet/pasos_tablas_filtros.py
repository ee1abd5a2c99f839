"""Step kinds for resuelve_en_calc.py: tables (database ranges) and the
automatic filter, done the way Calc's own commands do them.

    {"totales": "NOMINA"}                         shows the totals row of a table
    {"tabla": "Ventas!B5:G14", "nombre": "Datos"} defines a table (database range)
    {"autofiltro": "EMPLEADOS!A2:E27"}             switches the automatic filter on
    {"filtra": "EMPLEADOS!A2:E27", "campo": 5, "valor": "RECURSOS HUMANOS"}
                                                   keeps the rows whose field equals the value
    {"subtotales": "Personal!A1:G24", "grupo": 4, "funcion": "AVERAGE", "columnas": [6, 7], "saltos": true}
                                                   Data > Subtotals: for each change in the group
                                                   column (1-based), the function of the columns,
                                                   a page break between groups when "saltos"
"""
import uno
from com.sun.star.table import CellRangeAddress


def _rango(doc, texto):
    hoja, celdas = texto.split("!")
    return doc.Sheets.getByName(hoja).getCellRangeByName(celdas)


def _totales(doc, paso):
    doc.DatabaseRanges.getByName(paso["totales"]).TotalsRow = True


def _tabla(doc, paso):
    a = _rango(doc, paso["tabla"]).getRangeAddress()
    d = CellRangeAddress()
    d.Sheet, d.StartColumn, d.StartRow, d.EndColumn, d.EndRow = a.Sheet, a.StartColumn, a.StartRow, a.EndColumn, a.EndRow
    doc.DatabaseRanges.addNewByName(paso["nombre"], d)


def _autofiltro(doc, paso):
    # The menu command on the selected list, as the user gives it.
    controlador = doc.getCurrentController()
    controlador.select(_rango(doc, paso["autofiltro"]))
    url = uno.createUnoStruct("com.sun.star.util.URL")
    url.Complete = url.Main = ".uno:DataFilterAutoFilter"
    url.Protocol = ".uno:"
    url.Path = "DataFilterAutoFilter"
    controlador.getFrame().queryDispatch(url, "", 0).dispatch(url, ())


def _filtra(doc, paso):
    r = _rango(doc, paso["filtra"])
    fd = r.createFilterDescriptor(True)
    v = uno.createUnoStruct("com.sun.star.sheet.FilterFieldValue")
    v.IsNumeric = False
    v.StringValue = paso["valor"]
    v.FilterType = uno.getConstantByName("com.sun.star.sheet.FilterFieldType.STRING")
    f = uno.createUnoStruct("com.sun.star.sheet.TableFilterField3")
    f.Field = paso["campo"] - 1
    f.Operator = uno.getConstantByName("com.sun.star.sheet.FilterOperator2.EQUAL")
    f.Values = (v,)
    fd.setFilterFields3((f,))
    fd.ContainsHeader = True
    r.filter(fd)


def _subtotales(doc, paso):
    r = _rango(doc, paso["subtotales"])
    inicio = r.getRangeAddress().StartColumn
    d = r.createSubTotalDescriptor(True)
    funcion = uno.Enum("com.sun.star.sheet.GeneralFunction", paso["funcion"])
    columnas = []
    for c in paso["columnas"]:
        s = uno.createUnoStruct("com.sun.star.sheet.SubTotalColumn")
        s.Column = inicio + c - 1
        s.Function = funcion
        columnas.append(s)
    d.addNew(tuple(columnas), inicio + paso["grupo"] - 1)
    d.InsertPageBreaks = bool(paso.get("saltos"))
    r.applySubTotals(d, True)


PASOS = {"subtotales": _subtotales, "totales": _totales, "tabla": _tabla, "autofiltro": _autofiltro, "filtra": _filtra}
