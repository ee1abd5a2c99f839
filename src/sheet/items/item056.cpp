// Item 56: the totals row of the table NOMINA shown.
#include "sheet/items/tabla_con_manejador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo056(Corrida& c) {
    PropiedadDeTabla(c, "NOMINA",
                     "No existe la tabla 'NOMINA' en este libro de trabajo, por lo tanto este ejercicio no se evalúa",
                     [](hoja::ListObject& t) { return t.ShowTotals(); });
}

}  // namespace tervoxa::hojacal::items
