#!/usr/bin/python3
"""Plays a candidate in an editor that a program already runs: connects to
the editor's UNO pipe, applies the work given as JSON to the spreadsheet
open there, and leaves it open and unsaved (what the program reads at
"Evaluar" is the live editor).

    en_editor_abierto.py <pipe name> '<json list of steps>'

Steps: the kinds of resuelve_en_calc.py and of the pasos_*.py modules, and
the editor's own options:
       {"autorrecuperacion": true, "minutos": 8, "carpeta": "/ruta"}
           Tools > Options > Load/Save > General (save recovery information
           every N minutes) and Paths > Backups
"""
import json
import os
import sys
import time

import uno

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import resuelve_en_calc as calc  # noqa: E402


def _conecta(tubo):
    local = uno.getComponentContext()
    resolutor = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(100):
        try:
            return resolutor.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % tubo)
        except Exception:
            time.sleep(0.2)
    return None


def _hoja_abierta(escritorio):
    componentes = escritorio.getComponents().createEnumeration()
    while componentes.hasMoreElements():
        c = componentes.nextElement()
        if hasattr(c, "supportsService") and c.supportsService("com.sun.star.sheet.SpreadsheetDocument"):
            return c
    return None


def _autorrecuperacion(ctx):
    def paso(doc, p):
        proveedor = ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", ctx)
        arg = calc.pv("nodepath", "/org.openoffice.Office.Recovery/AutoSave")
        nodo = proveedor.createInstanceWithArguments("com.sun.star.configuration.ConfigurationUpdateAccess", (arg,))
        nodo.replaceByName("Enabled", bool(p["autorrecuperacion"]))
        if "minutos" in p:
            uno.invoke(nodo, "replaceByName", ("TimeIntervall", uno.Any("long", int(p["minutos"]))))
        nodo.commitChanges()
        if "carpeta" in p:
            rutas = ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSettings", ctx)
            rutas.Backup = uno.systemPathToFileUrl(p["carpeta"])
    return paso


def main():
    tubo, pasos = sys.argv[1], json.loads(sys.argv[2])
    ctx = _conecta(tubo)
    if ctx is None:
        print("the editor did not answer on " + tubo, file=sys.stderr)
        return 1
    escritorio = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    doc = _hoja_abierta(escritorio)
    if doc is None:
        print("no spreadsheet is open", file=sys.stderr)
        return 1
    calc.CONTEXTO = ctx
    conocidos = calc._pasos()
    conocidos["autorrecuperacion"] = _autorrecuperacion(ctx)
    try:
        calc.aplica(doc, pasos, conocidos)
    except ValueError as e:
        print(e, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    codigo = main()
    sys.stdout.flush()
    sys.stderr.flush()
    # Straight out: tearing the interpreter down with the remote bridge's
    # threads still alive sometimes crashes the process after its work is
    # done, and the caller would take that for a failure.
    os._exit(codigo)
