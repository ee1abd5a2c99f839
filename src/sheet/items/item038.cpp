// Item 38: the tab of the first sheet ("Ventas") coloured blue (palette
// index 23).
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo038(Corrida& c) {
    hoja::Application& app = c.App();
    const Variant indice = app.Sheets().Item(1).Tab().ColorIndex();
    if (Igual(indice, Variant(23L))) {
        c.Acierto(1);
        return;
    }
    if (Igual(indice, Variant(hoja::xlNone)))
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "El color de la etiqueta de la hoja Ventas no es azul. ");
}

}  // namespace tervoxa::hojacal::items
