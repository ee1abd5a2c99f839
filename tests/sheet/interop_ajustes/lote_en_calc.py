#!/usr/bin/python3
"""Plays several candidates in one LibreOffice Calc run: for each job opens a
workbook, applies its steps (the kinds of resuelve_en_calc.py and of the
pasos_*.py modules beside it) and saves it as .xlsx the way the editor does.

    lote_en_calc.py <profile dir> '<json list of {"origen", "destino", "pasos"}>'

Exit status 0 when every job was saved.
"""
import json
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(AQUI))

import resuelve_en_calc as calc  # noqa: E402


def main():
    perfil, trabajos = sys.argv[1], json.loads(sys.argv[2])
    fallas = 0
    with calc.sesion(perfil, "tervoxa_lote") as escritorio:
        if escritorio is None:
            return 1
        pasos_conocidos = calc._pasos()
        for t in trabajos:
            # Opened in a window of its own (the editor runs headless): the
            # view settings of a hidden document are not saved.
            doc = calc.abre(escritorio, t["origen"], oculto=False)
            try:
                calc.aplica(doc, t["pasos"], pasos_conocidos)
                calc.guarda_xlsx(doc, t["destino"])
            except Exception as e:
                print("%s: %s" % (t["destino"], e), file=sys.stderr)
                fallas += 1
            finally:
                doc.close(True)
    return 1 if fallas else 0


if __name__ == "__main__":
    sys.exit(main())
