// Scenario of item 23: the payroll list on sheet "Nomina", B3:G24 with its
// header in row 3, kept in order of department and then surname. Surnames,
// names, salaries and bonuses are all different, and within each position
// the surnames run in the same order as the departments, so sorting by any
// one column gives a single order.
#include "scenarios/escenarios.hpp"
#include "scenarios/nomina_empleados.hpp"

namespace tervoxa::escenarios {

void Escenario023(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Nomina");
    EscribeNomina(h, "Nómina quincenal de empleados", 21, 4);
}

}  // namespace tervoxa::escenarios
