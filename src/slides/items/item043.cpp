// Item 43: the shape style "moderate effect, accent 3" on the triangle of
// slide 1, read as a gradient fill whose last stop is the theme's accent 3.
#include "slides/items/tres_formas.hpp"

namespace tervoxa::diapocal::items {

namespace {
constexpr long kEnfasis3 = 7;
}  // namespace

void Reactivo043(Corrida& c) {
    if (!TieneLasTresFormas(c)) return;
    const diapo::FillFormat relleno = FormasDeLaDiapositiva1(c).Item(2).Fill();
    const long tipo = relleno.Type();
    if (tipo == diapo::msoFillGradient && relleno.BackColor().ObjectThemeColor() == kEnfasis3) return c.Acierto(1);
    if (tipo == diapo::msoFillSolid) return c.Falla(1, kSinResolverFormas);
    c.Falla(1, "Modificó el relleno de la figura triangular, pero no aplicó el efecto moderado énfasis 3.");
}

}  // namespace tervoxa::diapocal::items
