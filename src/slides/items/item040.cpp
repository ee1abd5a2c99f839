// Item 40: a gradient fill on the rectangle of slide 1.
#include "slides/items/tres_formas.hpp"

namespace tervoxa::diapocal::items {

void Reactivo040(Corrida& c) {
    if (!TieneLasTresFormas(c)) return;
    const long tipo = FormasDeLaDiapositiva1(c).Item(1).Fill().Type();
    if (tipo == diapo::msoFillGradient) return c.Acierto(1);
    if (tipo == diapo::msoFillSolid) return c.Falla(1, kSinResolverFormas);
    c.Falla(1, "Modificó el relleno de la figura rectangular pero no aplicó un relleno degradado");
}

}  // namespace tervoxa::diapocal::items
