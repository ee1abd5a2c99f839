// Item 14: slides 1 to 3 advance after 3 seconds, the slide sorter left active.
#include "office/slides/aplicacion.hpp"
#include "office/slides/efectos.hpp"
#include "runtime/conversion.hpp"
#include "slides/calificador.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

// Grades two things together: the pane view left active and the advance time of slides 1 to 3. The
// sum over every slide only tells an untouched presentation (0) from a worked one; the loop at the
// end judges the slides one by one.
void Reactivo014(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    double suma = 0;
    const long n = diapositivas.Count();
    for (long i = 1; i <= n; ++i) suma += diapositivas.Item(i).SlideShowTransition().AdvanceTime();

    // The thumbnails pane of the normal view passes as well as the slide sorter.
    const long vista = c.App().ActivePaneViewType;
    // A wrong view doesn't stop the check: the loop can still add an interval fault to it, and
    // this flag then withholds the pass.
    bool vistaMal = false;
    if (vista == diapo::ppViewSlideSorter) {
        if (suma == 0) return c.Falla(1, "No aplicó ningún intervalo a las diapositivas. ");
    } else if (vista == diapo::ppViewThumbnails) {
        if (suma == 0) return c.Falla(1, kSinResolver);
    } else {
        c.Falla(1, "No dejó activa la vista Clasificador de diapositivas. ");
        vistaMal = true;
    }
    // The first slide outside the band around 3 ends the check, so a time of 5 on slide 2 is
    // reported and slide 3 isn't read.
    for (long i = 1; i <= 3; ++i) {
        diapo::Slide s = diapositivas.Item(i);
        const double t = s.SlideShowTransition().AdvanceTime();
        if (Fuera(t, 2.5, 3.5)) {
            c.AgregaFalla(1, "El intervalo asignado a la diapositiva No " + TextoDeNumero(i) + " (" +
                                 s.Shapes().Item(1).TextFrame().TextRange().Text() + ") de " + TextoDeNumero(t) +
                                 " segundos no corresponde al solicitado de 3 segundos. ");
            return;
        }
    }
    if (!vistaMal) c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
