// Item 48: the design "Vértice" on the slide master rather than on the slides.
#include <string>

#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Grades the applied design by comparing upper-cased names from the slide master and from slide 1.
// The master decides whenever its design has changed.
void Reactivo048(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const std::string m = UCase(p.SlideMaster().Design().Name());
    const std::string s = UCase(p.Slides().Item(1).Design().Name());
    // Slide 1's design matters only while the master keeps ORIENTACIÓN DEL EMPLEADO; it then tells
    // untouched work from a theme put on the slides instead.
    if (m == "VÉRTICE")
        c.Acierto(1);
    else if (m != "ORIENTACIÓN DEL EMPLEADO")
        c.Falla(1, "El tema (" + m + ") que aplicó no corresponde con el solicitado VÉRTICE.");
    else if (s == "ORIENTACIÓN DEL EMPLEADO")
        c.Falla(1, kSinResolver);
    else if (s == "VÉRTICE")
        c.Falla(1, "Aplicó el tema vertice pero lo aplicó a las diapositivas en lugar de hacerlo al patrón de diapositivas");
    else
        c.Falla(1, "Aplicó el tema " + s + " a las diapositivas lo cual es incorrecto.");
}

}  // namespace tervoxa::diapocal::items
