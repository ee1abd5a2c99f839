// Scenario of item 41: the same two sheets "Baile" and "Respaldo"; the
// engine colours their tabs when it opens the item.
#include "scenarios/escenarios.hpp"
#include "scenarios/baile_respaldo.hpp"

namespace tervoxa::escenarios {

void Escenario041(hoja::Workbook& libro) { EscribeBaileRespaldo(libro); }

}  // namespace tervoxa::escenarios
