// Item 71: the banded rows of the table TABLA1 switched off.
#include "sheet/items/tabla_con_manejador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo071(Corrida& c) {
    PropiedadDeTabla(c, "TABLA1",
                     "No existe la tabla 'ALUMNOS' en este libro de trabajo, por lo tanto este ejercicio no se evalúa",
                     [](hoja::ListObject& t) { return !t.ShowTableStyleRowStripes(); });
}

}  // namespace tervoxa::hojacal::items
