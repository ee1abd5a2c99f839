// Item 5: the document map opened and the cursor taken to the heading
// "Exploración lunar" with it; the map is closed after the check.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo005(Corrida& c) {
    texto::Application& app = c.App();
    if (!app.ActiveWindow().DocumentMap) {
        c.Falla(1, kNoResuelto);
        return;
    }
    texto::Selection s = app.Selection();
    s.MoveRight(texto::wdWord, 2, texto::wdExtend);
    if (s.Text() == "Exploración lunar")
        c.Acierto(1);
    else
        c.Falla(1, "No movió el cursor al Título Exploración Lunar. ");
    app.ActiveWindow().DocumentMap = false;
}

}  // namespace tervoxa::textocal::items
