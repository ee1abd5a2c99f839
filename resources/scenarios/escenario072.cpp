// Scenario of item 72: the same table Tabla1 as item 71; the engine switches
// its banded rows off when it opens the scenario.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario071(hoja::Workbook& libro);

void Escenario072(hoja::Workbook& libro) { Escenario071(libro); }

}  // namespace tervoxa::escenarios
