// Scenario "Vacia": a 4:3 presentation without slides, with the master's
// usual layouts, for the exercises that start from nothing (the slides they
// need are added by the preparation or by the candidate).
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

void Escenario007(std::string& bytes) { bytes = Presentacion([](diapo::Presentation&) {}); }

}  // namespace tervoxa::escenarios_diapo
