// Item 77: the formula of E5, which evaluated to an error, repaired by
// editing it into =D5/B5.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo077(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Range e5 = app.Range("E5");
    if (e5.Errors(hoja::xlEvaluateToError).Value()) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string formula = CStr(e5.Formula());
    const Variant formato = e5.NumberFormat();
    const bool general = !formato.EsNulo() && CStr(formato) == "General";
    if (formula == "=D5/B5" && general) {
        c.Acierto(1);
        return;
    }
    if (formula != "=D5/B5")
        c.Falla(1, "La fórmula de la celda E5 (" + Replace(formula, "=", "") + ") no es correcta. ");
    if (!general) c.AgregaFalla(1, "No utlizó el método de edición para corregir la fórmula. ");
}

}  // namespace tervoxa::hojacal::items
