// Item 18: the WordArt object of slide 5 resized to 12.5 x 5 cm.
#include "runtime/cadenas.hpp"
#include "runtime/numeros.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// The object's size in the scenario, in points.
constexpr double kAnchoInicial = 527.375, kAltoInicial = 187.125;
}  // namespace

void Reactivo018(Corrida& c) {
    diapo::Shape w = c.ActivePresentation().Slides().Item(5).Shapes().Item(4);
    if (UCase(Left(w.Name(), 7)) != "WORDART") {
        c.Falla(1, "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa. ");
        return;
    }
    const double ancho = w.Width(), alto = w.Height();
    const bool anchoBien = Round(ancho) == 354, altoBien = Round(alto) == 142;
    if (anchoBien && altoBien) {
        c.Acierto(1);
    } else if (Round(ancho, 2) == Round(kAnchoInicial, 2) && Round(alto, 2) == Round(kAltoInicial, 2)) {
        c.Falla(1, kSinResolver);
    } else if (!altoBien) {
        // Judged on the same whole points as the pass; the height text
        // stands alone when both sizes are wrong.
        c.Falla(1, "El alto del objeto WORDART no corresponde a la medida solicitada de 5 cm. ");
    } else {
        c.Falla(1, "El ancho del objeto WORDART no corresponde a la medida solicitada de 12.5 cm. ");
    }
}

}  // namespace tervoxa::diapocal::items
