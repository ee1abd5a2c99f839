// Item 25: slide 3's list numbered in the style "1) 2) 3)".
#include "office/slides/numeros.hpp"
#include "slides/items/listas_de_vinetas.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Sorts slide 3's list by bullet type: numbered passes only in this style, picture bullets go on
// to RevisaListaDeDiapositiva2, and other types fail.
constexpr long kParentesisDerecho = 2;  // the numbered style "1) 2) 3)"
}  // namespace

void Reactivo025(Corrida& c) {
    // A false result ends the check here, before the bullets are read.
    if (!ListaDeFactores(c)) return;
    const diapo::BulletFormat v = ListaDe(c.ActivePresentation(), 3).ParagraphFormat().Bullet();
    switch (v.Type()) {
    case diapo::ppBulletNumbered:
        if (v.Style() == kParentesisDerecho) c.Acierto(1);
        else c.Falla(1, "El formato de la lista numerada no corresponde a 1) 2) 3)");
        break;
    case diapo::ppBulletPicture: RevisaListaDeDiapositiva2(c); break;
    default:
        c.Falla(1, "Cambió el formato de la lista en viñetas, pero no corresponde al formato de lista numerada.");
    }
}

}  // namespace tervoxa::diapocal::items
