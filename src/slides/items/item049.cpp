// Item 49: slide numbers shown, but not on the title slide.
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Grades two switches of the slide master's footers together, giving each of their four
// combinations its own outcome.
void Reactivo049(Corrida& c) {
    diapo::HeadersFooters h = c.ActivePresentation().SlideMaster().HeadersFooters();
    const bool numeros = h.SlideNumber().Visible() == diapo::msoTrue;
    // Display on the title slide is the starting state, so no numbers with this still true means
    // unsolved, and no numbers with it false means half done.
    const bool enTitulo = h.DisplayOnTitleSlide() == diapo::msoTrue;
    if (numeros && !enTitulo)
        c.Acierto(1);
    else if (numeros)
        c.Falla(1, "Agregó el número de diapositiva, pero no activó la opción NO MOSTRAR EN DIAPOSITIVA DE TÍTULO.");
    else if (enTitulo)
        c.Falla(1, kSinResolver);
    else
        c.Falla(1, "Activo la opción NO MOSTRAR EN DIAPOSITIVA DE TÍTULO, pero no agregó el número de diapositiva al "
                   "píe de página.");
}

}  // namespace tervoxa::diapocal::items
