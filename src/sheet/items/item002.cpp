// Item 2: the print area A2:E22 of the active sheet.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo002(Corrida& c) {
    hoja::Application& app = c.App();
    // The whole address must match, so A2:E21 fails even though it lies inside the requested area.
    if (app.ActiveSheet().PageSetup().PrintArea() == "$A$2:$E$22") {
        c.Acierto(1);
        return;
    }
    const std::string area = app.ActiveSheet().PageSetup().PrintArea();
    // No print area reads as empty text and counts as untouched; otherwise $A$1:$E$20 is reported
    // as A1:E20.
    if (area.empty())
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "El área de impresión (" + UCase(Replace(app.ActiveSheet().PageSetup().PrintArea(), "$", "")) +
                       ") no es la solicitada. ");
}

}  // namespace tervoxa::hojacal::items
