// Scenario of item 9: a finished budget that the candidate marks as final.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario009(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Presupuesto");
    Fila(h, 1, 1, {"Presupuesto anual aprobado"});
    Fila(h, 3, 1, {"Concepto", "Monto"});
    Fila(h, 4, 1, {"Sueldos", 1850000});
    Fila(h, 5, 1, {"Renta", 360000});
    Fila(h, 6, 1, {"Servicios", 145000});
    Fila(h, 7, 1, {"Capacitación", 98000});
    Fila(h, 8, 1, {"Total", "=SUM(B4:B7)"});
    h.Range("A3:B3").Font().Bold(true);
    h.Range("B4:B8").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
