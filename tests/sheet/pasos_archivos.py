"""Step kinds for the workbook, protection and file items, played in Calc:

    {"desbloquea": "Hoja!H4:H5"}                       unlocks cells (Format Cells > Protection)
    {"bloquea": "Hoja!H4:H5"}                          locks them again
    {"protege": "Hoja", "contrasena": "PRISMA"}        protects the sheet with a password
    {"desprotege": "Hoja", "contrasena": "PRISMA"}     removes the protection
    {"guarda_como": "/ruta/VISITAS.XLSM", "filtro": "Calc MS Excel 2007 VBA XML"}
                                                       stores the document as it is now (folders made)
    {"quita_propiedades": true}                        deletes every custom document property
    {"copia_hoja": "Septiembre", "a": "/ruta/RESPALDO.XLSX", "salida": "/ruta/RESPALDO2.XLSX"}
                                                       copies a sheet to the end of another workbook
                                                       and stores that workbook as .xlsx
"""
import os

import uno
from com.sun.star.beans import PropertyValue


def _pv(nombre, valor):
    p = PropertyValue()
    p.Name = nombre
    p.Value = valor
    return p


def _rango(doc, texto):
    hoja, celdas = texto.split("!")
    return doc.Sheets.getByName(hoja).getCellRangeByName(celdas)


def _bloqueo(doc, rango, bloqueada):
    r = _rango(doc, rango)
    p = r.CellProtection
    p.IsLocked = bloqueada
    r.CellProtection = p


def _desbloquea(doc, paso):
    _bloqueo(doc, paso["desbloquea"], False)


def _bloquea(doc, paso):
    _bloqueo(doc, paso["bloquea"], True)


def _protege(doc, paso):
    doc.Sheets.getByName(paso["protege"]).protect(paso.get("contrasena", ""))


def _desprotege(doc, paso):
    doc.Sheets.getByName(paso["desprotege"]).unprotect(paso.get("contrasena", ""))


def _guarda_como(doc, paso):
    ruta = os.path.abspath(paso["guarda_como"])
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    doc.calculateAll()
    doc.storeToURL(uno.systemPathToFileUrl(ruta), (_pv("FilterName", paso.get("filtro", "Calc MS Excel 2007 XML")),))


def _quita_propiedades(doc, paso):
    del paso
    propias = doc.DocumentProperties.UserDefinedProperties
    for p in propias.PropertySetInfo.Properties:
        propias.removeProperty(p.Name)


def _copia_hoja(doc, paso):
    escritorio = doc.CurrentController.Frame.Creator
    otro = escritorio.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(paso["a"])), "_blank", 0,
                                           (_pv("Hidden", True),))
    try:
        otro.Sheets.importSheet(doc, paso["copia_hoja"], otro.Sheets.Count)
        otro.calculateAll()
        otro.storeToURL(uno.systemPathToFileUrl(os.path.abspath(paso["salida"])),
                        (_pv("FilterName", "Calc MS Excel 2007 XML"),))
    finally:
        otro.close(True)


PASOS = {
    "desbloquea": _desbloquea,
    "bloquea": _bloquea,
    "protege": _protege,
    "desprotege": _desprotege,
    "guarda_como": _guarda_como,
    "quita_propiedades": _quita_propiedades,
    "copia_hoja": _copia_hoja,
}
