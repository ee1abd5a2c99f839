// Item 132: every whole word CONSUMIDOR replaced by a bold CONSUMIDOR
// underlined by words, while CONSUMIDORES keeps its plain format. The
// words are counted paragraph by paragraph as the search counts them
// (rutinas_busqueda.hpp).
#include "office/text/formato.hpp"
#include "text/calificador.hpp"
#include "text/rutinas_busqueda.hpp"

namespace tervoxa::textocal::items {

void Reactivo132(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (BuscaTextoFormato(d, "CONSUMIDOR", false, false, texto::wdUnderlineNone) == 6)
        c.Falla(1, kNoResuelto);
    else if (BuscaTextoFormato(d, "CONSUMIDOR", true, false, texto::wdUnderlineWords) != 6)
        c.Falla(1, "No reemplazó todas las palabras del texto CONSUMIDOR.");
    else if (BuscaTextoFormato(d, "CONSUMIDORES", false, false, texto::wdUnderlineNone) == 3)
        c.Acierto(1);
    else
        c.Falla(1, "Reemplazó una o más palabras del texto CONSUMIDORES, en lugar del texto CONSUMIDOR.");
}

}  // namespace tervoxa::textocal::items
