// Item 50: the zoom of the active window at 125 %.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo050(Corrida& c) {
    hoja::Application& app = c.App();
    const long zoom = app.ActiveWindow().Zoom();
    if (zoom == 125) {
        c.Acierto(1);
        return;
    }
    if (zoom == 100)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "Estableció el nivel de zoom en ('" + CStr(Variant(zoom)) + "') en lugar de '125%'");
}

}  // namespace tervoxa::hojacal::items
