// Item 46: the footer "TERVOXA QUENBRY" on the handouts and not on the slides.
#include <string>

#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Compares two footers in upper case, the slide master's and the notes master's, the latter
// standing for the handouts. The slide footer is checked first and must be empty.
void Reactivo046(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const std::string s = UCase(p.SlideMaster().HeadersFooters().Footer().Text());
    // Text in the slide footer fails the item even when the handout footer is right, because the
    // handouts are not read after this return.
    if (!s.empty())
        return c.Falla(1, "Agregó un pie de página (" + s +
                              ") a las diapositivas, en lugar de solo agregarlo a los documentos para la audiencia.");
    const std::string h = UCase(p.NotesMaster().HeadersFooters().Footer().Text());
    if (h == "TERVOXA QUENBRY")
        c.Acierto(1);
    else if (h.empty())
        c.Falla(1, kSinResolver);
    else
        c.Falla(1, "El píe de página (" + h +
                       ") que agregó en los documentos para la audiencia no corresponde con TERVOXA QUENBRY");
}

}  // namespace tervoxa::diapocal::items
