// Item 36: the picture bullets of slide 2's list changed to hollow square
// character bullets (character 113).
#include "office/slides/numeros.hpp"
#include "slides/items/comunes.hpp"
#include "slides/items/guarda_de_titulo.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Grades the bullets of slide 2's list, but only after ConservaTitulo accepts the slide's title.
// The bullet type of the first line is looked at first, and the character code counts only when
// that type is an unnumbered bullet.
constexpr long kCuadroHueco = 113;
}  // namespace

void Reactivo036(Corrida& c) {
    if (!ConservaTitulo(c, 2, "ORDEN DEL DÍA", "La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA. "))
        return;
    const diapo::TextRange lista = c.ActivePresentation().Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    const long tipo = lista.Lines(1).ParagraphFormat().Bullet().Type();
    if (tipo == diapo::ppBulletPicture)
        c.Falla(1, kSinResolver);
    else if (tipo == diapo::ppBulletUnnumbered && lista.ParagraphFormat().Bullet().Character() == kCuadroHueco)
        c.Acierto(1);
    else
        c.Falla(1, "Cambio la viñeta de la lista numerada, pero no corresponde con la solicitada 'Viñetas cuadradas "
                   "huecas'");
}

}  // namespace tervoxa::diapocal::items
