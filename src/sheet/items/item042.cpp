// Item 42: hide the columns D, E and F of the first sheet, graded as item 36.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo036(Corrida& c);

void Reactivo042(Corrida& c) { Reactivo036(c); }

}  // namespace tervoxa::hojacal::items
