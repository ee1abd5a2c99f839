// Item 72: the banded columns of the table Tabla1 switched on.
#include "sheet/items/tabla_con_manejador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo072(Corrida& c) {
    PropiedadDeTabla(c, "Tabla1",
                     "No existe la tabla 'ALUMNOS' en este libro de trabajo, por lo tanto este ejercicio no se evalúa",
                     [](hoja::ListObject& t) { return t.ShowTableStyleColumnStripes(); });
}

}  // namespace tervoxa::hojacal::items
