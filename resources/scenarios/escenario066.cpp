// Scenario of item 66: the sales list of sheet Hoja1, to be sorted by seller.
#include "scenarios/vendedores_066.hpp"

namespace tervoxa::escenarios {

void Escenario066(hoja::Workbook& libro) { vendedores066::Escribe(libro.Sheets().Item(1), false); }

}  // namespace tervoxa::escenarios
