// Item 39: the rectangle of slide 1 without its outline.
#include "slides/items/tres_formas.hpp"

namespace tervoxa::diapocal::items {

void Reactivo039(Corrida& c) {
    if (!TieneLasTresFormas(c)) return;
    if (FormasDeLaDiapositiva1(c).Item(1).Line().Visible() == diapo::msoFalse) return c.Acierto(1);
    c.Falla(1, kSinResolverFormas);
}

}  // namespace tervoxa::diapocal::items
