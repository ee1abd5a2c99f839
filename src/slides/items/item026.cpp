// Item 26: the transition "Formar una cruz" on slides 1 to 5.
#include "office/slides/efectos.hpp"
#include "runtime/conversion.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Looks first for a presentation with no transitions at all, then requires the same entry effect
// on slides 1 to 5, ending at the first slide that fails.
void Reactivo026(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    long sinEfecto = 0;
    for (long i = 1; i <= 5; ++i)
        if (diapositivas.Item(i).SlideShowTransition().EntryEffect() == diapo::ppEffectNone) ++sinEfecto;
    // With five slides, equality means that none of them has an effect.
    if (diapositivas.Count() == sinEfecto) return c.Falla(1, kSinResolver);
    for (long i = 1; i <= 5; ++i) {
        diapo::Slide s = diapositivas.Item(i);
        // An empty slide is reported as such before its transition is looked at.
        if (s.Shapes().Count() == 0)
            return c.Falla(1, "En la diapositiva No " + TextoDeNumero(i) +
                                  " no existe ningun objeto, por lo tanto esta pregunta no se evalúa. ");
        if (s.SlideShowTransition().EntryEffect() != diapo::ppEffectPlusOut)
            return c.Falla(1, "No aplicó el esquema de animación Formar una cruz a la diapositiva No " +
                                  TextoDeNumero(i) + ". ");
        c.Acierto(1);
    }
}

}  // namespace tervoxa::diapocal::items
