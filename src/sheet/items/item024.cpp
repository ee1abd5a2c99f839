// Item 24: the growth rate (C2 - B2) / B2 in E2 of the active sheet.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// A wrong formula that is one of the accepted ones written without any
// parentheses: the candidate left out the grouping.
bool FaltanParentesis(const std::string& normalizada) {
    return InStr(normalizada, "(") == 0 && (normalizada == "=C2-B2/B2" || normalizada == "=C2/B2-1");
}
}  // namespace

void Reactivo024(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Range e2 = app.Range("E2");
    if (!CBool(e2.HasFormula())) {
        if (EsVacio(e2.Value()))
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "El contenido de la celda E2 (" + CStr(e2.Value()) + ") no es una formula. ");
        return;
    }
    const std::string leida = CStr(e2.Formula());
    const std::string n = Normaliza(leida);
    if (n == "=(C2-B2)/B2" || n == "=(C2/B2)-1") {
        c.Acierto(1);
    } else if (FaltanParentesis(n)) {
        c.Falla(1, "La formula utilizada no es correcta (" + leida + "), faltan paréntesis.");
    } else {
        c.Falla(1, "La formula utilizada no es correcta (" + leida + "). ");
    }
}

}  // namespace tervoxa::hojacal::items
