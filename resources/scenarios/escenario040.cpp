// Scenario of item 40: the courses on "Baile" and a copy of the grades on
// "Respaldo"; the candidate renames both sheets.
#include "scenarios/escenarios.hpp"
#include "scenarios/baile_respaldo.hpp"

namespace tervoxa::escenarios {

void Escenario040(hoja::Workbook& libro) { EscribeBaileRespaldo(libro); }

}  // namespace tervoxa::escenarios
