// Item 44: show again the hidden columns E and F of sheet "Hoja1".
#include <string>

#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo044(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Hoja1").Select();
    hoja::Worksheet& h = app.ActiveSheet();
    const bool e = CBool(h.Columns(5).Hidden());
    const bool f = CBool(h.Columns(6).Hidden());
    if (!e && !f) {
        c.Acierto(1);
        return;
    }
    if (e && f) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Falla(1, std::string("La columna ") + (e ? "E" : "F") + " no se mostró. ");
}

}  // namespace tervoxa::hojacal::items
