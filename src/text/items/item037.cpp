// Item 37: a table of 4 columns by 10 rows with the fixed column width
// "Auto": each column the text width over four, 108.05 points on the
// scenario's page (compared in single precision, as the word processor
// reports widths).
#include <string>

#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo037(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (d.Tables().Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    d.Tables().Item(1).Select();
    texto::Selection s = c.App().Selection();
    const long columnas = s.Columns().Count();
    if (columnas != 4) {
        c.Falla(1, "El número de columnas especificado (" + std::to_string(columnas) +
                       ") no es correcto. La revisión se suspendió. ");
        return;
    }
    const long filas = s.Rows().Count();
    if (filas != 10) {
        c.Falla(1, "El número de filas especificado (" + std::to_string(filas) +
                       ") no es correcto. La revisión se suspendió. ");
        return;
    }
    if (static_cast<float>(s.Columns().PreferredWidth()) == static_cast<float>(108.05))
        c.Acierto(1);
    else
        c.Falla(1, "Al insertar la tabla, no seleccionó la opción ANCHO DE COLUMNA FIJO con el valor AUTO. La "
                   "revisión se suspendió. ");
}

}  // namespace tervoxa::textocal::items
