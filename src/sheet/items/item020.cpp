// Item 20: the faulty formula of E8 corrected by editing it.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Treats an E8 that still evaluates to an error as unsolved, then requires both the formula =D8/B8
// and the number format General. The format stands as evidence of how the cell was corrected.
void Reactivo020(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Range e8 = app.Range("E8");
    if (e8.Errors(hoja::xlEvaluateToError).Value()) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string formula = CStr(e8.Formula());
    const std::string formato = CStr(e8.NumberFormat());
    if (formula == "=D8/B8" && formato == "General") {
        c.Acierto(1);
        return;
    }
    if (formula != "=D8/B8")
        c.Falla(1, "La fórmula de la celda E8 (" + Replace(formula, "=", "") + ") no es correcta. ");
    // Not an else: a wrong formula in a reformatted cell goes through both calls.
    if (formato != "General")
        c.AgregaFalla(1, "No utlizó el método de edición para corregir la fórmula. ");
}

}  // namespace tervoxa::hojacal::items
