// Item 50: the list of slide 2 turned into a SmartArt graphic. A graphic
// that took the list's place inside its content placeholder stays a
// placeholder and counts as well.
#include "office/slides/numeros.hpp"
#include "slides/items/comunes.hpp"
#include "slides/items/guarda_de_titulo.hpp"

namespace tervoxa::diapocal::items {

void Reactivo050(Corrida& c) {
    if (!ConservaTitulo(c, 2, "ORDEN DEL DÍA", "La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA. "))
        return;
    const diapo::Shape lista = c.ActivePresentation().Slides().Item(2).Shapes().Item(2);
    const long tipo = lista.Type();
    if (tipo == diapo::msoSmartArt || (tipo == diapo::msoPlaceholder && lista.HasSmartArt() == diapo::msoTrue)) {
        c.Acierto(1);
    } else if (lista.TextFrame().TextRange().Text() == c.forma.TextoOriginal) {
        c.Falla(1, kSinResolver);
    } else {
        c.Falla(1, "Modifico el contenido del texto en viñetas.");
    }
}

}  // namespace tervoxa::diapocal::items
