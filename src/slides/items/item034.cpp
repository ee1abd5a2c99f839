// Item 34: the slide size "Presentación en pantalla (16:10)".
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Compares the page setup's slide size with two known values: the 16:10 screen size passes, the
// plain screen size counts as not attempted, and anything else fails.
void Reactivo034(Corrida& c) {
    const long tamano = c.ActivePresentation().PageSetup().SlideSize();
    if (tamano == diapo::ppSlideSizeOnScreen16x10) {
        c.Acierto(1);
    } else if (tamano == diapo::ppSlideSizeOnScreen) {
        c.Falla(1, kSinResolver);
    } else {
        c.Falla(1, "El tamaño de la diapositiva no corresponde a presentación en pantalla (16:10)");
    }
}

}  // namespace tervoxa::diapocal::items
