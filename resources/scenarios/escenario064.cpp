// Scenario of item 64: the quarterly budget of item 63, to be shared with its
// changes updated every few minutes.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void PresupuestoCompartido(hoja::Workbook& libro);

void Escenario064(hoja::Workbook& libro) { PresupuestoCompartido(libro); }

}  // namespace tervoxa::escenarios
