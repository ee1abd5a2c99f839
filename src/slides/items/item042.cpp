// Item 42: the text of the rectangle of slide 1 turned 90 degrees (reading
// downwards).
#include "slides/items/tres_formas.hpp"

namespace tervoxa::diapocal::items {

namespace {
constexpr long kHorizontal = 1, kHaciaAbajo = 3;
}  // namespace

void Reactivo042(Corrida& c) {
    if (!TieneLasTresFormas(c)) return;
    const long orientacion = FormasDeLaDiapositiva1(c).Item(1).TextFrame().Orientation();
    if (orientacion == kHaciaAbajo) return c.Acierto(1);
    if (orientacion == kHorizontal) return c.Falla(1, kSinResolverFormas);
    c.Falla(1, "Modificó la orientación del texto de la figura rectangular, pero no la giró 90 grados.");
}

}  // namespace tervoxa::diapocal::items
