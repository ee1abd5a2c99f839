// Scenario of item 90: the same plain staff list of "Empleados" (A2:E27)
// as item 3, which asks for the same table style.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario003(hoja::Workbook& libro);

void Escenario090(hoja::Workbook& libro) { Escenario003(libro); }

}  // namespace tervoxa::escenarios
