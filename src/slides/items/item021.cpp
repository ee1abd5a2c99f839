// Item 21: every slide in portrait orientation.
#include "office/slides/numeros.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Judges the single orientation held by the page setup, without visiting slides: vertical passes,
// horizontal counts as not attempted, and any other value gets its own text.
void Reactivo021(Corrida& c) {
    const long orientacion = c.ActivePresentation().PageSetup().SlideOrientation();
    if (orientacion == diapo::msoOrientationVertical)
        c.Acierto(1);
    else if (orientacion == diapo::msoOrientationHorizontal)
        c.Falla(1, kSinResolver);
    else
        c.Falla(1, "No cambió la orientación de todas las diapositivas a vertical.");
}

}  // namespace tervoxa::diapocal::items
