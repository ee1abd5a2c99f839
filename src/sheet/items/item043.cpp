// Item 43: the quotients C6:E6 of "UTILIDADES" dividing row 4 by $H$5.
#include "sheet/items/utilidades_absolutas.hpp"

namespace tervoxa::hojacal::items {

void Reactivo043(Corrida& c) {
    CalificaCocientesAbsolutos(c, {"UTILIDADES", "UTILIDADES", {"C6", "D6", "E6"}, "$H$5"});
}

}  // namespace tervoxa::hojacal::items
