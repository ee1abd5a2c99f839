"""Step kinds for long computations: filling a formula down a range, as a
candidate drags the fill handle."""
from com.sun.star.sheet.FillDirection import TO_BOTTOM


def _rellena(doc, paso):
    """{"rellena": "Hoja!AZ1:AZ99999"} fills the first row's cells down the range."""
    hoja, rango = paso["rellena"].split("!")
    doc.Sheets.getByName(hoja).getCellRangeByName(rango).fillAuto(TO_BOTTOM, 1)


PASOS = {"rellena": _rellena}
