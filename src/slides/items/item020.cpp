// Item 20: slide 3 ("FACTORES") advances after 10 seconds.
#include "slides/items/avance_automatico.hpp"

namespace tervoxa::diapocal::items {

// Leaves the whole check to CalificaAvance; the function passed in finds the title as shape 1,
// where item 29 uses a shape name.
void Reactivo020(Corrida& c) {
    CalificaAvance(c, {3, 10, [](const diapo::Slide& s) { return s.Shapes().Item(1); }, "FACTORES",
                       "No asignó el tiempo de transición a la diapositiva 3. (Diapositiva ",
                       ") no corresponde a 10 segundos. "});
}

}  // namespace tervoxa::diapocal::items
