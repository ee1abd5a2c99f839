// Item 42: the document map shown. A right answer turns it off again.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo042(Corrida& c) {
    texto::Window& ventana = c.App().ActiveWindow();
    if (!ventana.DocumentMap) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Acierto(1);
    ventana.DocumentMap = false;
}

}  // namespace tervoxa::textocal::items
