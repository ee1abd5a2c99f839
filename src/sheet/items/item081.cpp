// Item 81: a table created over B5:G14 of the active sheet.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Judges by the number of tables on the sheet: a single one must cover exactly $B$5:$G$14, header
// row included, none means not solved, and several are reported without looking at their ranges.
void Reactivo081(Corrida& c) {
    hoja::ListObjects tablas = c.ActiveSheet().ListObjects();
    const long n = tablas.Count();
    if (n == 1) {
        if (tablas.Item(1).Range().Address() == "$B$5:$G$14") {
            c.Acierto(1);
        } else {
            c.Falla(1, "La lista no fue creada utilizando el rango correcto. ");
        }
    } else if (n == 0) {
        c.Falla(1, kNoResuelto);
    } else {
        c.Falla(1, "Existen (" + std::to_string(n) + ") Listas en la hoja de cálculo. ");
    }
}

}  // namespace tervoxa::hojacal::items
