// Scenario of item 56: the payroll of the sheet "Nómina" as the table NOMINA
// (B3:G24), without a totals row; the row under the table is free.
#include "scenarios/nomina_empleados.hpp"

namespace tervoxa::escenarios {

void Escenario056(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Nómina");
    EscribeNomina(h, "Nómina de la primera quincena", 21, 4);
    h.ListObjects().Add(h.Range("B3:G24"), "NOMINA");
}

}  // namespace tervoxa::escenarios
