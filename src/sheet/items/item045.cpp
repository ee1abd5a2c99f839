// Item 45: sort the list of sheet "Hoja1" (B3:G21) ascending by Sueldo; the
// sort the candidate made is found by sorting a pristine copy.
#include "sheet/original.hpp"

namespace tervoxa::hojacal::items {

// Describes a sorting exercise as constant data and hands it to CalificaOrden, which does the
// grading. The data gives the sheet, the last row of the list and a message for each order the
// list may be found in, plus one for altered content.
void Reactivo045(Corrida& c) {
    // Messages are found by position, so their order matters. The first group is ascending and the
    // second descending, both by Apellidos, Nombres, Departamento, Puesto, Sueldo and Bono.
    // Ascending by Apellidos carries the text for an unsolved item, and ascending by Sueldo is the
    // order asked for.
    static constexpr ItemDeOrden kItem{
        "Hoja1",
        21,
        {{"Reactivo NO resuelto",
          "Ordeno la lista de forma ascendente por la columna Nombres en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "Ordeno la lista de forma ascendente por la columna Departamento en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "Ordeno la lista de forma ascendente por la columna Puesto en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "",
          "Ordeno la lista de forma ascendente por la columna Bono en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo"},
         {"Ordeno la lista de forma descendente por la columna Apellidos en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "Ordeno la lista de forma descendente por la columna Nombres en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "Ordeno la lista de forma descendente por la columna Departamento en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo",
          "Ordeno la lista de forma descendente por la columna Puesto en lugar de ordenarla de forma ascendente",
          "Ordeno la lista de forma descendente por la columna Sueldo en lugar de ordenarla lista de forma "
          "ascendente",
          "Ordeno la lista de forma descendente por la columna Bono en lugar de ordenar la lista de forma "
          "ascendente por la columna Sueldo"}},
        "Modificó el contenido original, en lugar de ordenar la lista de forma ascendente por la columna Sueldo"};
    CalificaOrden(c, kItem);
}

}  // namespace tervoxa::hojacal::items
