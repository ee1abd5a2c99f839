// Item 11: the presentation's slides made from the outline "Ventas por
// zonas.doc": five slides titled with the heading and the four zones the
// preparation keeps in msZonas(1..5), in that order.
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
constexpr long kDiapositivasDelEsquema = 5;

// The editor cannot hold a presentation without slides: it opens one with a
// single empty slide and saves it so. That slide, with no text in any
// shape, stands for no slide at all.
bool SoloUnaDiapositivaVacia(diapo::Presentation& p) {
    if (p.Slides().Count() != 1) return false;
    const diapo::Shapes formas = p.Slides().Item(1).Shapes();
    for (long i = 1; i <= formas.Count(); ++i) {
        const diapo::Shape f = formas.Item(i);
        if (f.HasTextFrame() == diapo::msoTrue && f.TextFrame().HasText() == diapo::msoTrue) return false;
    }
    return true;
}
}  // namespace

void Reactivo011(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const long n = p.Slides().Count();
    if (n == 0 || SoloUnaDiapositivaVacia(p)) return c.Falla(1, kSinResolver);
    if (n != kDiapositivasDelEsquema) return c.Falla(1, "No utilizó el comando 'Diapositivas del Esquema'");
    for (long i = 1; i <= kDiapositivasDelEsquema; ++i) {
        const std::string titulo = p.Slides().Item(i).Shapes().Item(1).TextFrame().TextRange().Text();
        if (titulo != c.forma.msZonas[static_cast<std::size_t>(i)])
            return c.Falla(1, "La diapositiva " + std::to_string(i) + " (" + titulo +
                                  ") no forma parte del esquema en la presentación por lo que esta pregunta no se "
                                  "evalúa. ");
    }
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
