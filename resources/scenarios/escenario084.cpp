// Scenario of item 84: a monthly budget; the item works on the application's
// automatic-recovery options, not on the workbook.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario084(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Presupuesto");
    Fila(h, 1, 1, {"Presupuesto mensual"});
    Fila(h, 3, 1, {"Concepto", "Enero", "Febrero", "Marzo"});
    Fila(h, 4, 1, {"Renta", 12000, 12000, 12000});
    Fila(h, 5, 1, {"Servicios", 3150, 2980, 3320});
    Fila(h, 6, 1, {"Papelería", 1200, 860, 1430});
    Fila(h, 7, 1, {"Total", "=SUM(B4:B6)", "=SUM(C4:C6)", "=SUM(D4:D6)"});
    h.Range("A3:D3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
