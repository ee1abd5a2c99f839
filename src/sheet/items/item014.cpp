// Item 14: the largest value of F4:F24 with MAX in E26 of the first sheet.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo014(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item(1).Select();
    app.Range("E26").Select();
    const std::string leida = CStr(app.ActiveCell().Formula());
    const std::string f = UCase(Normaliza(leida));
    if (f == "=MAX(F4:F24)" || f == "=MAX(F4:F25)") {
        c.Acierto(1);
        return;
    }
    if (EsVacio(app.ActiveCell().Value())) {
        c.Falla(1, kNoResuelto);
    } else if (!CBool(app.ActiveCell().HasFormula())) {
        c.Falla(1, "La celda E26 no contiene una formula");
    } else if (Left(f, 4) != "=MAX") {
        c.Falla(1, "No utilizó la función MAX(). ");
    } else {
        const std::string rango = UCase(Right(leida, 8));
        if (rango != "(F4:F24)" && rango != "(F4:F25)")
            c.Falla(1, "El rango de celdas " + rango + " incluido en la formula no es correcto ");
        // Otherwise a formula that begins with =MAX and ends with an accepted
        // range but is none of the accepted ones: no diagnosis is written.
    }
}

}  // namespace tervoxa::hojacal::items
