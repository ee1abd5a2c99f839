// Item 11: the document's picture aligned right relative to the margin.
#include "office/text/formas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Reads the horizontal position of the first shape only, after making sure there is one, and tells
// right alignment, the untouched left alignment and anything else apart.
void Reactivo011(Corrida& c) {
    texto::Shapes formas = c.ActiveDocument().Shapes();
    if (formas.Count() == 0) {
        c.Falla(1, "No existe una imagen para evaluar este inciso. ");
        return;
    }
    // An aligned shape reports a special constant here instead of a distance in points.
    const double izquierda = formas.Item(1).Left();
    if (izquierda == texto::wdShapeRight)
        c.Acierto(1);
    else if (izquierda == texto::wdShapeLeft)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No alineó la imagen horizontalmente justo a la derecha con respecto al márgen. ");
}

}  // namespace tervoxa::textocal::items
