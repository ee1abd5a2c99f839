// Item 68: a different header and footer on the first page.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo068(Corrida& c) {
    if (c.ActiveDocument().PageSetup().DifferentFirstPageHeaderFooter() == -1)
        c.Acierto(1);
    else
        c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
