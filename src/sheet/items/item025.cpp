// Item 25: a replace-all of a department in sheet Nomina, counted with
// COUNTIF written into D29.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Finds a sheet named Nomina in any letter case, writes a COUNTIF into its D29 and grades the
// number it returns. Exactly 3 passes, 1 or 2 means an incomplete replacement, more than 3 means
// too many, and 0 means unsolved.
void Reactivo025(Corrida& c) {
    hoja::Application& app = c.App();
    bool hay = false;
    const long n = app.Sheets().Count();
    for (long i = 1; i <= n; ++i) {
        if (UCase(app.Sheets().Item(i).Name()) == "NOMINA") {
            hay = true;
            break;
        }
    }
    if (!hay) {
        c.Falla(1, "No existe una hoja con el nombre Nomina. ");
        return;
    }
    app.Sheets().Item("Nomina").Select();
    app.Range("D29").Select();
    // Seen from D29 the offsets give D2:D28, which stops just above the formula's own cell.
    app.ActiveCell().FormulaR1C1("=COUNTIF(R[-27]C:R[-1]C,\"investigación\")");
    const double cuenta = CDbl(app.ActiveCell().Value());
    if (cuenta == 3) {
        c.Acierto(1);
    } else if (cuenta > 0 && cuenta < 3) {
        c.Falla(1, "No reemplazó todas las instancias de la palabra Desarollo");
    } else if (cuenta > 3) {
        c.Falla(1, "Asignó a Investigación uno o más empleados de otro departamento. ");
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
