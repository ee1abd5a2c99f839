#!/usr/bin/python3
"""Plays several candidates in one LibreOffice Calc run: for each job opens a
workbook, applies its steps (the kinds of resuelve_en_calc.py and of the
pasos_*.py modules beside it) and saves it as .xlsx the way the editor does.

    lote_en_calc.py <profile dir> '<json list of {"origen", "destino", "pasos"}>'

Exit status 0 when every job was saved.
"""
import json
import os
import subprocess
import sys
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(AQUI))

import uno  # noqa: E402
import resuelve_en_calc as calc  # noqa: E402


def main():
    perfil, trabajos = sys.argv[1], json.loads(sys.argv[2])
    tubo = "tervoxa_lote_%d" % os.getpid()
    proc = subprocess.Popen(["soffice", "--headless", "--norestore", "--nologo", "--nodefault",
                             "-env:UserInstallation=" + uno.systemPathToFileUrl(perfil),
                             "--accept=pipe,name=%s;urp;" % tubo],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    fallas = 0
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
            return 1
        escritorio = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        pasos_conocidos = calc._pasos()
        for t in trabajos:
            # Opened in a window of its own (the editor runs headless): the
            # view settings of a hidden document are not saved.
            doc = escritorio.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(t["origen"])), "_blank", 0,
                                                  ())
            try:
                for paso in t["pasos"]:
                    clave = next((k for k in paso if k in pasos_conocidos), None)
                    if clave is None:
                        raise ValueError("paso desconocido: %r" % (paso,))
                    pasos_conocidos[clave](doc, paso)
                doc.calculateAll()
                doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(t["destino"])),
                               (calc.pv("FilterName", "Calc MS Excel 2007 XML"),))
            except Exception as e:
                print("%s: %s" % (t["destino"], e), file=sys.stderr)
                fallas += 1
            finally:
                doc.close(True)
        try:
            escritorio.terminate()
        except Exception:
            pass
        return 1 if fallas else 0
    finally:
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()


if __name__ == "__main__":
    sys.exit(main())
