// Item 51: revision balloons in the left margin, without lines to the text.
// The active window's view as the editor left it.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo051(Corrida& c) {
    const auto& vista = c.App().ActiveWindow().View;
    const bool lineas = vista.RevisionsBalloonShowConnectingLines;
    const long lado = vista.RevisionsBalloonSide;
    if (lineas && lado == 1) {
        c.Falla(1, kNoResuelto);
    } else if (!lineas && lado == 0) {
        c.Acierto(1);
    } else {
        if (lineas) c.Falla(1, "No desactivó la opción que muestra las líneas de conexión con el texto. ");
        if (lado == 1) c.Falla(1, "No modificó la opción para mostrar los globos de control de cambios a la izquierda. ");
    }
}

}  // namespace tervoxa::textocal::items
