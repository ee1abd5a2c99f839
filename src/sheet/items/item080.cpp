// Item 80: on the sheet "Nomina", F6 and G6 add the same cell of the sheets
// "Desarrollo" and "Gerencia".
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// The formula as compared: a leading "=+" counts as "=", letter case aside.
bool SumaDe(const std::string& formula, std::string_view celda) {
    const std::string f = UCase(Normaliza(formula));
    const std::string c(celda);
    // The two sheets may be added in either order. The text is in capitals by now, so celda has to
    // be given in capitals too: for F6 both =DESARROLLO!F6+GERENCIA!F6 and
    // =GERENCIA!F6+DESARROLLO!F6 match.
    return f == "=DESARROLLO!" + c + "+GERENCIA!" + c || f == "=GERENCIA!" + c + "+DESARROLLO!" + c;
}
}  // namespace

// Checks that the workbook still has its three sheets under their names before any cell is read,
// then judges F6 and after it G6. The first wrong formula ends the item, so the point needs both.
void Reactivo080(Corrida& c) {
    hoja::Application& app = c.App();
    const long hojas = app.ActiveWorkbook().Sheets().Count();
    if (hojas > 3) {
        c.Falla(1, "Agregó (" + CStr(Variant(hojas - 3)) +
                   ")hoja(s) al libro de trabajo por lo que el ejecicio no se evalúa. ");
        return;
    }
    if (hojas < 3) {
        c.Falla(1, "Eliminó (" + CStr(Variant(3 - hojas)) +
                   ")hoja(s) del libro de trabajo por lo que el ejecicio no se evalúa. ");
        return;
    }
    // Each sheet is looked for with failures ignored; only a missing one
    // (failure 9) ends the item.
    for (const char* nombre : {"Nomina", "Desarrollo", "Gerencia"}) {
        try {
            app.Sheets().Item(nombre).Select();
        } catch (const ErrorDeEjecucion& e) {
            if (e.Numero() == err::SubindiceFueraDeRango) {
                c.Falla(1, std::string("No existe la hoja de calculo '") + nombre +
                           "' por lo que este ejercicio no se evalúa. ");
                return;
            }
        }
    }
    // The loop above leaves "Gerencia" selected, and app.Range works on the active sheet; without
    // this selection F6 and G6 would be read from the wrong sheet.
    app.Sheets().Item("Nomina").Select();
    hoja::Range f6 = app.Range("F6");
    hoja::Range g6 = app.Range("G6");
    // Taken only when neither cell holds a formula: typed content is reported cell by cell, and
    // two blank cells count as not solved. If just one of them has a formula, the comparisons
    // below decide, and a typed 120 in F6 fails there because it is not the expected sum.
    if (!CBool(f6.HasFormula()) && !CBool(g6.HasFormula())) {
        const bool hayF6 = !Trim(CStr(f6.Value())).empty();
        const bool hayG6 = !Trim(CStr(g6.Value())).empty();
        if (hayF6 || hayG6) {
            if (hayF6) c.Falla(1, "El contenido de la celda F6 no corresponde a una fórmula");
            if (hayG6) c.Falla(1, "El contenido de la celda G6 no corresponde a una fórmula");
        } else {
            c.Falla(1, kNoResuelto);
        }
        return;
    }
    const std::string formulaF6 = CStr(f6.Formula());
    if (!SumaDe(formulaF6, "F6")) {
        c.Falla(1, "La fórmula de la celda F6 '" + formulaF6 +
                       "'no corresponde con la esperada '=Desarrollo!F6+Gerencia!F6'");
        return;
    }
    const std::string formulaG6 = CStr(g6.Formula());
    if (SumaDe(formulaG6, "G6")) {
        c.Acierto(1);
    } else {
        c.Falla(1, "La fórmula de la celda G6 '" + formulaG6 +
                       "'no corresponde con la esperada '=Desarrollo!G6+Gerencia!G6'");
    }
}

}  // namespace tervoxa::hojacal::items
