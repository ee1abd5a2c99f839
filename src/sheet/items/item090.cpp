// Item 90: the list of the sheet "Empleados" given the table style
// "TableStyleDark4" over A2:E27 -- the checks of item 3.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo003(Corrida& c);

void Reactivo090(Corrida& c) { Reactivo003(c); }

}  // namespace tervoxa::hojacal::items
