// Item 37: the quotient D/B of E2 copied down to E13 of sheet Ventas, found
// with a counting formula written into H10.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo037(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Ventas").Select();
    app.Range("h10").Select();
    app.ActiveCell().Formula("=CountA(E2:E13)");
    if (Igual(app.ActiveCell().Value(), Variant(0L))) {
        c.Falla(1, kNoResuelto);
        return;
    }
    for (int r = 3; r <= 13; ++r) {
        const std::string fila = std::to_string(r);
        app.Range("E" + fila).Select();
        if (Normaliza(CStr(app.ActiveCell().Formula())) != "=D" + fila + "/B" + fila) {
            c.Falla(1, "No realizó correctamente el copiado de la formula a la celda " +
                       UCase(app.ActiveCell().Address(false, false)));
            return;
        }
    }
    app.Range("E14").Select();
    if (Trim(CStr(app.ActiveCell().Formula())).empty()) {
        c.Acierto(1);
    } else {
        c.Falla(1, "Copió la formula fuera del rango E2:E13");
    }
}

}  // namespace tervoxa::hojacal::items
