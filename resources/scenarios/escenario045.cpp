// Scenario of item 45: a list of employees on sheet "Hoja1", B3:G21 with its
// header in row 3, kept in order of surname.
#include "scenarios/escenarios.hpp"
#include "scenarios/nomina_empleados.hpp"

namespace tervoxa::escenarios {

void Escenario045(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    EscribeNomina(h, "Sueldos del personal", 18, 2);
}

}  // namespace tervoxa::escenarios
