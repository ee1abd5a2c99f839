"""Step kinds for the cell-format, validation and sheet-comparison items.

    {"formato_numero": "Hoja!A4:A24", "codigo": "\"TQ\"0"}   number format code
    {"ver_formulas": true}                                    show formulas in the view
    {"quita_condicionales": "Hoja!I2:I31"}                    delete contents: formats only
    {"quita_un_condicional": "Hoja"}                          remove the sheet's first conditional format
    {"validacion": "Hoja!A6:A18", "tipo": "TEXT_LEN", "operador": "EQUAL", "formula1": "5"}
    {"ordena": "Hoja!A1:G11", "columna": 1, "ascendente": true}   sort with a header row
    {"copia_formatos": "Hoja!B1:G6", "a": "Otra hoja!B1"}     formats only, cell by cell
    {"borra_filas": "Hoja", "filas": [23, 18]}                delete whole rows (1-based)
    {"guarda": "/ruta/salida.xlsx"}                           save the state reached so far
    {"nombre_rango": "NOMBRE", "a": "$Personal.$B$2:$B$60"}   Sheet > Named Ranges > Manage: a name's range
"""
import uno
from com.sun.star.beans import PropertyValue


def _pv(nombre, valor):
    p = PropertyValue()
    p.Name = nombre
    p.Value = valor
    return p


def _rango(doc, texto):
    hoja, rango = texto.rsplit("!", 1)
    return doc.Sheets.getByName(hoja), rango


def _formato_numero(doc, paso):
    hoja, rango = _rango(doc, paso["formato_numero"])
    formatos = doc.NumberFormats
    # The code is written in English notation ("0.00"); the format is made
    # in the editor's own regional setting, as a candidate typing the code
    # there in its own notation would make it.
    ingles = uno.createUnoStruct("com.sun.star.lang.Locale", "en", "US", "")
    clave = formatos.addNewConverted(paso["codigo"], ingles, uno.createUnoStruct("com.sun.star.lang.Locale"))
    hoja.getCellRangeByName(rango).NumberFormat = clave


def _ver_formulas(doc, paso):
    doc.getCurrentController().ShowFormulas = bool(paso["ver_formulas"])


def _quita_condicionales(doc, paso):
    # As "Delete Contents" with only "Formats" ticked: the conditional
    # formats of the selection go with its direct formatting.
    hoja, rango = _rango(doc, paso["quita_condicionales"])
    hoja.getCellRangeByName(rango).clearContents(32)  # CellFlags.HARDATTR


def _quita_un_condicional(doc, paso):
    # As "Manage Conditional Formatting > Remove" on the first format of the sheet.
    formatos = doc.Sheets.getByName(paso["quita_un_condicional"]).ConditionalFormats
    formatos.removeByID(formatos.ConditionalFormats[0].ID)


def _validacion(doc, paso):
    hoja, rango = _rango(doc, paso["validacion"])
    r = hoja.getCellRangeByName(rango)
    v = r.Validation
    v.Type = uno.Enum("com.sun.star.sheet.ValidationType", paso["tipo"])
    v.setOperator(uno.Enum("com.sun.star.sheet.ConditionOperator", paso["operador"]))
    v.setFormula1(paso["formula1"])
    if "formula2" in paso:
        v.setFormula2(paso["formula2"])
    r.Validation = v


def _ordena(doc, paso):
    hoja, rango = _rango(doc, paso["ordena"])
    r = hoja.getCellRangeByName(rango)
    campo = uno.createUnoStruct("com.sun.star.table.TableSortField")
    campo.Field = int(paso["columna"])
    campo.IsAscending = bool(paso.get("ascendente", True))
    campo.IsCaseSensitive = False
    r.sort((_pv("SortFields", uno.Any("[]com.sun.star.table.TableSortField", (campo,))),
            _pv("ContainsHeader", True)))


_PROPIEDADES = ("CharWeight", "CharPosture", "CharColor", "CharFontName", "CharHeight", "CharStrikeout",
                "CellBackColor", "IsCellBackgroundTransparent", "LeftBorder", "RightBorder", "TopBorder",
                "BottomBorder", "NumberFormat")


def _copia_formatos(doc, paso):
    hoja, rango = _rango(doc, paso["copia_formatos"])
    destino, celda = _rango(doc, paso["a"])
    origen = hoja.getCellRangeByName(rango)
    inicio = destino.getCellRangeByName(celda).getCellAddress()
    a = origen.getRangeAddress()
    for f in range(a.EndRow - a.StartRow + 1):
        for c in range(a.EndColumn - a.StartColumn + 1):
            de = origen.getCellByPosition(c, f)
            para = destino.getCellByPosition(inicio.Column + c, inicio.Row + f)
            for p in _PROPIEDADES:
                para.setPropertyValue(p, de.getPropertyValue(p))


def _borra_filas(doc, paso):
    hoja = doc.Sheets.getByName(paso["borra_filas"])
    for fila in sorted(paso["filas"], reverse=True):
        hoja.Rows.removeByIndex(fila - 1, 1)


def _nombre_rango(doc, paso):
    doc.NamedRanges.getByName(paso["nombre_rango"]).setContent(paso["a"])


def _guarda(doc, paso):
    doc.calculateAll()
    doc.storeToURL(uno.systemPathToFileUrl(paso["guarda"]), (_pv("FilterName", "Calc MS Excel 2007 XML"),))


PASOS = {
    "formato_numero": _formato_numero,
    "ver_formulas": _ver_formulas,
    "quita_condicionales": _quita_condicionales,
    "quita_un_condicional": _quita_un_condicional,
    "validacion": _validacion,
    "ordena": _ordena,
    "copia_formatos": _copia_formatos,
    "borra_filas": _borra_filas,
    "guarda": _guarda,
    "nombre_rango": _nombre_rango,
}
