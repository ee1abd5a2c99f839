// Item 34: a sheet named "Agentes" whose title B1 is in red.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

// Looks for a sheet by name, ignoring case, and then judges the font colour of one of its cells.
// The search runs to its end before the sheet is fetched by name, so a missing sheet ends in a
// message.
void Reactivo034(Corrida& c) {
    hoja::Application& app = c.App();
    bool hallada = false;
    const long n = app.Sheets().Count();
    for (long i = 1; i <= n; ++i) {
        if (LCase(app.Sheets().Item(i).Name()) == "agentes") {
            hallada = true;
            break;
        }
    }
    if (!hallada) {
        c.Falla(1, "No existe una hoja con el nombre Agentes. ");
        return;
    }
    // Range and ActiveCell below work on the active sheet, so it is activated first.
    app.Worksheets().Item("Agentes").Activate();
    app.Range("B1").Select();
    const Variant color = app.ActiveCell().Font().Color();
    // Colours are numbers with red in the lowest byte: 0 is black, taken as not attempted, and 255
    // is pure red.
    if (EsNumero(color, 0)) {
        c.Falla(1, kNoResuelto);
    } else if (EsNumero(color, 255)) {
        c.Acierto(1);
    } else {
        c.Falla(1, "El color de fuente que aplicó no es Rojo");
    }
}

}  // namespace tervoxa::hojacal::items
