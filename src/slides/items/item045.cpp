// Item 45: a custom show "ENSEÑANZA" of slides 1, 2 and 5.
#include <string>
#include <vector>

#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Grades a custom show through successive checks: there is exactly one, its name matches whatever
// its letter case, it holds three slides, none repeats, and each is one of those requested. Slides
// are compared by SlideID, not by position, and their order within the show is not checked.
void Reactivo045(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    diapo::NamedSlideShows shows = p.SlideShowSettings().NamedSlideShows();
    const long n = shows.Count();
    if (n == 0) return c.Falla(1, kSinResolver);
    if (n > 1) return c.Falla(1, "Creó " + std::to_string(n) + " presentaciones personalizadas.");
    diapo::NamedSlideShow show = shows.Item(1);
    const std::string nombre = UCase(show.Name());
    if (nombre != "ENSEÑANZA")
        return c.Falla(1, "Creó una presentación personalizada llamada (" + nombre + ") en lugar de llamarla ENSEÑANZA");
    const std::vector<long> ids = show.SlideIDs();
    if (ids.size() != 3)
        return c.Falla(1, "Agregó " + std::to_string(ids.size()) +
                              " diapositivas a la presentación personalizada ENSEÑANZA, en lugar de agregar 3 diapositivas.");
    // Every equal pair writes its text; the last one stands.
    static constexpr int kPares[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    bool repetidas = false;
    // The pairs count from 1 for the message, hence the subtraction when indexing. With ids 256,
    // 257, 256 only the pair 1 and 3 matches, and the text names those two.
    for (const auto& par : kPares) {
        if (ids[par[0] - 1] != ids[par[1] - 1]) continue;
        repetidas = true;
        c.Falla(1, "Las diapositivas " + std::to_string(par[0]) + " y " + std::to_string(par[1]) +
                       " que agregó a la presentación personalizada son identicas, por lo tanto el este ejercicio no se "
                       "evalúa.");
    }
    if (repetidas) return;
    diapo::Slides diapositivas = p.Slides();
    const long pedidas[] = {diapositivas.Item(1).SlideID(), diapositivas.Item(2).SlideID(),
                            diapositivas.Item(5).SlideID()};
    // Membership is enough here: three different ids, each among the three requested, must be
    // exactly those three. Without the earlier check for repeats, a show of slides 1, 1 and 2
    // would pass.
    for (long id : ids)
        if (id != pedidas[0] && id != pedidas[1] && id != pedidas[2])
            return c.Falla(1, "Las diapositivas agregadas a la presentación personalizada no corresponden a las "
                              "diapositivas 1,2 y 5.");
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
