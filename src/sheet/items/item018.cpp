// Item 18: an e-mail link to the payroll office on the sheet "Nómina" (the
// engine renames the scenario's "Nomina" when it opens it).
#include "sheet/items/hipervinculo_correo.hpp"

namespace tervoxa::hojacal::items {

void Reactivo018(Corrida& c) { CalificaCorreo(c, "Nómina", "mailto:nomina@corporativoalcena.com.mx"); }

}  // namespace tervoxa::hojacal::items
