// Item 27: the quotients B5:E5 of the active sheet, each dividing row 4 by
// the exchange rate in H4 written as an absolute reference.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo027(Corrida& c) {
    hoja::Application& app = c.App();
    c.forma.Celdas[1] = "B5";
    c.forma.Celdas[2] = "C5";
    c.forma.Celdas[3] = "D5";
    c.forma.Celdas[4] = "E5";
    for (int i = 1; i <= 4; ++i) {
        const std::string& celda = c.forma.Celdas[static_cast<std::size_t>(i)];
        hoja::Range r = app.ActiveSheet().Range(celda);
        const std::string leida = CStr(r.Formula());
        if (Trim(leida).empty()) {
            c.Falla(1, kNoResuelto);
            return;
        }
        if (!CBool(r.HasFormula())) {
            c.Falla(1, "La celda " + celda + " no contiene una formula. ");
            return;
        }
        const std::string normal = Normaliza(leida);
        const std::string columna = celda.substr(0, 1);
        if (normal != "=" + columna + "4/$H$4" && normal != "=" + columna + "4/$H4") {
            const long p = InStr(normal, "/");
            // A formula without a division has no divisor to look at: it is
            // simply not the formula asked for.
            if (p > 0 && InStr(p, normal, "$") == 0)
                c.Falla(1, "No utilizó referencia absoluta para la referencia del tipo de cambio en la formula de la celda " +
                               celda + " (" + leida + "). ");
            else if (p == 0 || InStr(Left(normal, p), "$") == 0)
                c.Falla(1, "La formula en la celda " + celda + " (" + leida + ") no es correcta. ");
            else
                c.Falla(1, "Utilizó referencia absoluta para la referencia de la ganacia en la formula de la celda " +
                               celda + " (" + leida + "). ");
            return;
        }
        c.Acierto(1);
    }
    c.Acierto(1);
}

}  // namespace tervoxa::hojacal::items
