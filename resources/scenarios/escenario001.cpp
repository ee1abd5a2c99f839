// Scenario of item 1: a quarterly sales report whose title in B1 is still
// plain (not merged, black on no fill).
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario001(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 2, {"Ventas trimestrales por sucursal"});
    Fila(h, 3, 2, {"Sucursal", "Enero", "Febrero", "Marzo", "Total"});
    Fila(h, 4, 2, {"Centro", 125400, 131250, 140800, "=SUM(C4:E4)"});
    Fila(h, 5, 2, {"Norte", 98300, 102760, 99540, "=SUM(C5:E5)"});
    Fila(h, 6, 2, {"Sur", 87650, 90120, 95430, "=SUM(C6:E6)"});
    Fila(h, 7, 2, {"Oriente", 110200, 108900, 115300, "=SUM(C7:E7)"});
    Fila(h, 8, 2, {"Poniente", 76540, 81230, 84670, "=SUM(C8:E8)"});
    h.Range("B3:F3").Font().Bold(true);
    h.Range("C4:F8").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
