#!/usr/bin/python3
"""Plays a candidate in LibreOffice Calc: opens a workbook, applies the work
given as JSON, and saves it as .xlsx the way the editor does.

    resuelve_en_calc.py <in.xlsx> <out.xlsx> <profile dir> '<json list of steps>' [--pantalla]

With --pantalla the editor runs on the X display DISPLAY names, with the
workbook open in a window as a candidate has it, instead of headless.

The profile folder is the one the test wrote as the program's editor session
writes it (Spanish menus, the program's regional setting); formulas typed
through setFormula are in the editor's own English notation whatever it is.

Steps: {"celda": "Hoja!E2", "formula": "=D2*100/B2"}   types a formula
       {"copia": "Hoja!E2", "a": "E3:E13"}             copies a cell over a range
       {"reemplaza": "Hoja", "de": "x", "por": "y"}    replace-all in a sheet
       {"configuracion": "Hoja!A1", "nodo": "/org.openoffice.Setup/L10N",
        "clave": "ooLocale"}                           writes a setting of the
                                                       editor into a cell as text
       Further kinds come from pasos_*.py modules beside this script.
"""
import contextlib
import importlib
import json
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def pv(nombre, valor):
    p = PropertyValue()
    p.Name = nombre
    p.Value = valor
    return p


@contextlib.contextmanager
def sesion(perfil, prefijo="tervoxa_calc", pantalla=False):
    """A LibreOffice with the profile at `perfil`, headless unless `pantalla`,
    reached through a pipe: yields its desktop, or None when it did not
    answer. On leaving, the editor is asked to quit and waited for (killed
    after 30 s)."""
    tubo = "%s_%d" % (prefijo, os.getpid())
    proc = subprocess.Popen(["soffice"] + ([] if pantalla else ["--headless"]) +
                            ["--norestore", "--nologo", "--nodefault",
                             "-env:UserInstallation=" + uno.systemPathToFileUrl(perfil),
                             "--accept=pipe,name=%s;urp;" % tubo],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        ctx = None
        for _ in range(240):
            try:
                ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % tubo)
                break
            except Exception:
                time.sleep(0.5)
        if ctx is None:
            print("LibreOffice did not answer", file=sys.stderr)
            yield None
            return
        global CONTEXTO
        CONTEXTO = ctx
        escritorio = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        try:
            yield escritorio
        finally:
            try:
                escritorio.terminate()
            except Exception:
                pass
    finally:
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()


# The editor's component context while a session runs: step modules that
# need one of its services get it as their own CONTEXTO (see _pasos).
CONTEXTO = None


def abre(escritorio, ruta, oculto=True):
    props = (pv("Hidden", True),) if oculto else ()
    return escritorio.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(ruta)), "_blank", 0, props)


def aplica(doc, pasos, conocidos):
    """Applies each step by the first of its keys that names a known kind;
    ValueError on a step of no known kind."""
    for paso in pasos:
        clave = next((k for k in paso if k in conocidos), None)
        if clave is None:
            raise ValueError("paso desconocido: %r" % (paso,))
        conocidos[clave](doc, paso)


def guarda_xlsx(doc, destino):
    """Recalculates and stores the workbook as .xlsx at `destino`."""
    doc.calculateAll()
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(destino)), (pv("FilterName", "Calc MS Excel 2007 XML"),))


def main():
    origen, destino, perfil, pasos = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
    pantalla = sys.argv[5:] == ["--pantalla"]
    with sesion(perfil, pantalla=pantalla) as escritorio:
        if escritorio is None:
            return 1
        doc = abre(escritorio, origen, oculto=not pantalla)
        try:
            aplica(doc, pasos, _pasos())
        except ValueError as e:
            print(e, file=sys.stderr)
            return 2
        guarda_xlsx(doc, destino)
        doc.close(True)
        return 0


def _formula(doc, paso):
    hoja, celda = paso["celda"].split("!")
    doc.Sheets.getByName(hoja).getCellRangeByName(celda).setFormula(paso["formula"])


def _copia(doc, paso):
    hoja, celda = paso["copia"].split("!")
    h = doc.Sheets.getByName(hoja)
    fuente = h.getCellRangeByName(celda).getRangeAddress()
    for c in _celdas(h, paso["a"]):
        h.copyRange(c.getCellAddress(), fuente)


def _reemplaza(doc, paso):
    h = doc.Sheets.getByName(paso["reemplaza"])
    d = h.createReplaceDescriptor()
    d.SearchString = paso["de"]
    d.ReplaceString = paso["por"]
    h.replaceAll(d)


def _configuracion(doc, paso):
    proveedor = CONTEXTO.ServiceManager.createInstanceWithContext(
        "com.sun.star.configuration.ConfigurationProvider", CONTEXTO)
    acceso = proveedor.createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess",
                                                   (pv("nodepath", paso["nodo"]),))
    hoja, celda = paso["configuracion"].split("!")
    doc.Sheets.getByName(hoja).getCellRangeByName(celda).setString(str(acceso.getByName(paso["clave"])))


def _pasos():
    """Step kinds by their key. Modules pasos_*.py beside this script add
    their own through a PASOS dict {key: function(doc, step)}; each gets the
    editor's component context as its CONTEXTO."""
    pasos = {"celda": _formula, "copia": _copia, "reemplaza": _reemplaza, "configuracion": _configuracion}
    aqui = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, aqui)
    for nombre in sorted(os.listdir(aqui)):
        if nombre.startswith("pasos_") and nombre.endswith(".py"):
            modulo = importlib.import_module(nombre[:-3])
            modulo.CONTEXTO = CONTEXTO
            pasos.update(modulo.PASOS)
    return pasos


def _celdas(hoja, rango):
    r = hoja.getCellRangeByName(rango)
    a = r.getRangeAddress()
    for fila in range(a.EndRow - a.StartRow + 1):
        for col in range(a.EndColumn - a.StartColumn + 1):
            yield r.getCellByPosition(col, fila)


if __name__ == "__main__":
    sys.exit(main())
