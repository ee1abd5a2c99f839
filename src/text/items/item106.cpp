// Item 106: the document's one WordArt, standing in the text as a
// character, moved from the "deflate inflate" path (preset 31) to "Onda 1
// doble" (preset 23).
#include <string>

#include "office/text/formas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kTrayectoriaOriginal = 31;  // msoTextEffect31, deflate inflate
constexpr long kOndaDoble = 23;            // msoTextEffect23, double wave 1
}  // namespace

void Reactivo106(Corrida& c) {
    const texto::InlineShapes formas = c.ActiveDocument().InlineShapes();
    const long n = formas.Count();
    if (n == 0) {
        c.Falla(1, "Elimino el texto WordArt del documento. ");
    } else if (n == 1) {
        const long trayectoria = formas.Item(1).TextEffect().PresetShape;
        if (trayectoria == kTrayectoriaOriginal)
            c.Falla(1, kNoResuelto);
        else if (trayectoria == kOndaDoble)
            c.Acierto(1);
        else
            c.Falla(1, "La trayectoria aplicada no corresponde a la solicitada 'Onda 1 doble'.");
    } else {
        c.Falla(1, "Se encontraron '" + std::to_string(n) + "' textos WordArt del documento. ");
    }
}

}  // namespace tervoxa::textocal::items
