// Item 19: the document's window in the reading layout view.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo019(Corrida& c) {
    const texto::Window& ventana = c.App().ActiveWindow();
    if (ventana.View.ReadingLayout)
        c.Acierto(1);
    else if (ventana.View.Type == texto::wdPrintView)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No dejó el archivo en la vista Diseño de Lectura");
}

}  // namespace tervoxa::textocal::items
