// Item 44: show again the hidden columns E and F of sheet "Hoja1".
#include <string>

#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo044(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Hoja1").Select();
    c.puntaje = 0;
    hoja::Worksheet& h = app.ActiveSheet();
    const bool e = CBool(h.Columns(5).Hidden());
    const bool f = CBool(h.Columns(6).Hidden());
    if (!e && !f) {
        c.Acierto(1);
        return;
    }
    const std::string letra = e ? "E" : "F";
    c.sMensajes[1] = "La columna " + letra + " no se mostró. ";
    if (e && f) c.sMensajes[1] = std::string(kNoResuelto);
}

}  // namespace tervoxa::hojacal::items
