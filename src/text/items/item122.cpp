// Item 122: a different first page for headers and footers. The flag is
// read over every section: set in only some of them it reads mixed, which
// counts as set.
#include "office/text/secciones.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo122(Corrida& c) {
    if (c.ActiveDocument().PageSetup().DifferentFirstPageHeaderFooter() != 0)
        c.Acierto(1);
    else
        c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
