// Item 29: slide 4 ("¿Cómo lo hicimos?", its title named "Rectangle 7")
// advances after 7 seconds.
#include "slides/items/avance_automatico.hpp"

namespace tervoxa::diapocal::items {

void Reactivo029(Corrida& c) {
    CalificaAvance(c, {4, 7, [](const diapo::Slide& s) { return s.Shapes().Item("Rectangle 7"); },
                       "¿CÓMO LO HICIMOS?", "No asignó el tiempo de transición a la diapositiva 4. (Diapositiva ",
                       ") no corresponde a 7 segundos. "});
}

}  // namespace tervoxa::diapocal::items
