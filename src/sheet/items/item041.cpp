// Item 41: the tabs of the sheets "Baile" and "Respaldo" (prepared with the
// palette colours 51 and 35) both coloured red (palette index 3).
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Judges the tab colours of the first two sheets, found by position. The starting state is ruled
// out first; then each tab is compared with red and with its own starting colour, to tell an
// unchanged tab from a wrongly coloured one. The flag bandera links both checks: the item passes
// only if the first tab was red as well.
void Reactivo041(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.ActiveWorkbook().Sheets();
    const Variant c1 = hojas.Item(1).Tab().ColorIndex();
    const Variant c2 = hojas.Item(2).Tab().ColorIndex();
    const auto es = [](const Variant& v, long indice) { return Igual(v, Variant(indice)); };
    // The names count too: if a sheet was renamed but the colours were kept, the messages for each
    // tab below apply instead.
    if (es(c1, 51) && es(c2, 35) && UCase(hojas.Item(1).Name()) == "BAILE" &&
        UCase(hojas.Item(2).Name()) == "RESPALDO") {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (es(c1, 3)) {
        c.bandera = true;
    } else if (es(c1, 51)) {
        c.Falla(1, "No cambió el color de la etiqueta de la hoja Baile. ");
    } else {
        c.Falla(1, "El color de la etiqueta de la hoja Baile no es rojo. ");
    }
    if (es(c2, 3)) {
        if (c.bandera) {
            c.Acierto(1);
        }
    } else if (es(c2, 35)) {
        c.AgregaFalla(1, "No cambió el color de la etiqueta de la hoja Respaldo. ");
    } else {
        c.AgregaFalla(1, "El color de la etiqueta de la hoja Respaldo no es rojo. ");
    }
}

}  // namespace tervoxa::hojacal::items
