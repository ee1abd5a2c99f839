// Item 114: table 5 of the eight sorted by its third column, ascending, the
// heading row kept on top. The preparation took the table as the scenario
// has it and in the order asked for.
#include "text/calificador.hpp"
#include "text/rutinas_tablas.hpp"

namespace tervoxa::textocal::items {

void Reactivo114(Corrida& c) {
    if (!HayOchoTablas(c)) return;
    if (EsLaTablaOriginal(c, 5))
        c.Falla(1, kNoResuelto);
    else if (EstaOrdenada(c, 5))
        c.Acierto(1);
    else
        c.Falla(1, "No ordenó la tabla de acuerdo a lo solicitado.");
}

}  // namespace tervoxa::textocal::items
