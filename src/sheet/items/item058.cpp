// Item 58: every conditional-format rule removed from I2:I31 of the active
// sheet (the scenario gives each cell three).
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo058(Corrida& c) {
    hoja::Application& app = c.App();
    bool huboBorrada = false;  // a cell found without rules
    long sinBorrar = 0;        // the first cell found still holding its three rules
    for (long fila = 2; fila <= 31; ++fila) {
        const std::string celda = "I" + std::to_string(fila);
        const long reglas = app.Range(celda).FormatConditions().Count();
        if (reglas == 0) {
            if (sinBorrar != 0) {
                // Cleared further down but not from the first cells on.
                c.Falla(1, "No elimino todas las reglas de formato condicional de la celda ('I" +
                               std::to_string(sinBorrar) + "'). Se suspendió la revisión.");
                return;
            }
            c.Acierto(1);
            huboBorrada = true;
            continue;
        }
        if (reglas != 3) {
            c.Falla(1, "No elimino " + std::to_string(reglas) + " regla(s) de formato condicional de la celda ('" +
                           celda + "'). Se suspendió la revisión.");
            return;
        }
        if (huboBorrada) {
            c.Falla(1, "No elimino todas las reglas de formato condicional de la celda ('" + celda +
                           "'). Se suspendió la revisión.");
            return;
        }
        if (sinBorrar == 0) sinBorrar = fila;
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
