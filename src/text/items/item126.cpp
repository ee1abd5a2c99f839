// Item 126: the heading cells "País" and "Nombre" of table 4 of the eight
// merged, so that its first row has five cells and the first holds both
// words.
#include "office/text/tablas.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"
#include "text/rutinas_tablas.hpp"

namespace tervoxa::textocal::items {

void Reactivo126(Corrida& c) {
    if (!HayOchoTablas(c)) return;
    const texto::Cells celdas = c.ActiveDocument().Tables().Item(4).Rows().Item(1).Cells();
    const long k = celdas.Count();
    if (k == 6) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Acierto(1);
    if (k != 5) c.Falla(1, "La primera fila de la tabla tiene (" + std::to_string(k) + ") celdas. ");
    const std::string t = UCase(celdas.Item(1).Range().Text());
    if (t.find("PAÍS") == std::string::npos || t.find("NOMBRE") == std::string::npos)
        c.AgregaFalla(1, "No combinó las celdas País y Nombre. ");
}

}  // namespace tervoxa::textocal::items
