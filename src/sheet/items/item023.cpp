// Item 23: sort the payroll list of sheet "Nomina" (B3:G24) ascending by
// Puesto; the sort the candidate made is found by sorting a pristine copy.
#include "sheet/original.hpp"

namespace tervoxa::hojacal::items {

// Describes the sorting exercise as one constant ItemDeOrden and hands it to CalificaOrden, which
// does the grading. The constant holds the sheet name, the last row, the messages for each
// recognisable sort, and a final sentence for a list whose content was changed.
void Reactivo023(Corrida& c) {
    // Position gives each message its meaning: the first group is ascending, the second
    // descending, and both run Apellidos, Nombres, Departamento, Puesto, Sueldo, Bono. In the
    // ascending group the third text reports the item as unsolved, and the fourth is empty because
    // that is the sort asked for.
    static constexpr ItemDeOrden kItem{
        "Nomina",
        24,
        {{"Ordeno la lista de forma ascendente por la columna Apellidos en lugar de la columna Puesto",
          "Ordeno la lista de forma ascendente por la columna Nombres en lugar de la columna Puesto",
          "Reactivo NO resuelto",
          "",
          "Ordeno la lista de forma ascendente por la columna Sueldo en lugar de la columna Puesto",
          "Ordeno la lista de forma ascendente por la columna Bono en lugar de la columna Puesto"},
         {"Ordeno la lista de forma descendente por la columna Apellidos en lugar de ordenar la lista de forma "
          "ascendente por la columna Puesto",
          "Ordeno la lista de forma descendente por la columna Nombres en lugar de ordenar la lista de forma "
          "ascendente por la columna Puesto",
          "Ordeno la lista de forma descendente por la columna Departamento en lugar de ordenar la lista de forma "
          "ascendente por la columna Puesto",
          "Ordeno la lista de forma descendente por la columna Puesto en lugar de ordenarla de forma ascendente",
          "Ordeno la lista de forma descendente por la columna Sueldo en lugar de ordenar la lista de forma "
          "ascendente por la columna Puesto",
          "Ordeno la lista de forma descendente por la columna Bono en lugar de ordenar la lista de forma "
          "ascendente por la columna Puesto"}},
        "Modificó el contenido original, en lugar de ordenar la lista de forma ascendente por la columna Puesto"};
    CalificaOrden(c, kItem);
}

}  // namespace tervoxa::hojacal::items
