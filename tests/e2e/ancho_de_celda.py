# What the spreadsheet on screen needs to show one cell of its active sheet
# in full: prints one JSON line with the cell's formatted text, the width of
# that text in the cell's font as the editor measures it on the screen, and
# the width its column gives it (less the cell's margins), both in pixels at
# 100 % zoom. A number whose text is wider than its column shows "###".
#
#   python3 ancho_de_celda.py <pipe> <cell>
import json
import sys

import uno
from com.sun.star.awt import FontDescriptor


def main():
    tuberia, nombre = sys.argv[1], sys.argv[2]
    local = uno.getComponentContext()
    resolutor = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    ctx = resolutor.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % tuberia)
    smgr = ctx.ServiceManager
    escritorio = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    hoja = None
    componentes = escritorio.getComponents().createEnumeration()
    while componentes.hasMoreElements():
        c = componentes.nextElement()
        if c.supportsService("com.sun.star.sheet.SpreadsheetDocument") and c.getCurrentController():
            hoja = c.getCurrentController().getActiveSheet()
    celda = hoja.getCellRangeByName(nombre)
    columna = hoja.getColumns().getByIndex(celda.getCellAddress().Column)

    dispositivo = smgr.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx).createScreenCompatibleDevice(1, 1)
    ppp = dispositivo.getInfo().PixelPerMeterX * 0.0254  # pixels per inch
    descriptor = FontDescriptor()
    descriptor.Name = celda.CharFontName
    descriptor.Height = int(round(celda.CharHeight * ppp / 72))  # the device measures in pixels
    descriptor.Weight = celda.CharWeight
    descriptor.Slant = celda.CharPosture
    texto = celda.getString()
    ancho_texto = dispositivo.getFont(descriptor).getStringWidth(texto)
    margenes = celda.ParaLeftMargin + celda.ParaRightMargin + celda.ParaIndent  # 1/100 mm
    ancho_columna = (columna.Width - margenes) / 2540.0 * ppp
    print(json.dumps({"tipo": celda.getType().value, "texto": texto,
                      "ancho_texto": ancho_texto, "ancho_columna": ancho_columna}, ensure_ascii=False))


if __name__ == "__main__":
    main()
