// Item 112: the paragraph "Quzmián se defendió ante los prusianos..." set
// in two columns, alone in a section of its own.
#include "text/calificador.hpp"
#include "text/rutinas_columnas.hpp"

namespace tervoxa::textocal::items {

void Reactivo112(Corrida& c) {
    if (RevisaColumnasParrafo(c.ActiveDocument()))
        c.Acierto(1);
    else
        c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
