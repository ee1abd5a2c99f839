// Scenario of item 36: quarterly sales with the three monthly columns D:F
// between the goal and the quarter's total; no column hidden.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario036(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Región", "Vendedor", "Meta", "Enero", "Febrero", "Marzo", "Total", "Cumplimiento"});
    Fila(h, 2, 1, {"Norte", "Laura Méndez", 90000, 31200, 28750, 33400, "=SUM(D2:F2)", "=G2/C2"});
    Fila(h, 3, 1, {"Norte", "Jorge Salas", 85000, 27300, 26100, 29950, "=SUM(D3:F3)", "=G3/C3"});
    Fila(h, 4, 1, {"Centro", "Ana Torres", 95000, 33800, 35120, 30870, "=SUM(D4:F4)", "=G4/C4"});
    Fila(h, 5, 1, {"Centro", "Pedro Ruiz", 80000, 24900, 26300, 27150, "=SUM(D5:F5)", "=G5/C5"});
    Fila(h, 6, 1, {"Sur", "Carmen Ibarra", 75000, 25600, 23980, 26840, "=SUM(D6:F6)", "=G6/C6"});
    Fila(h, 7, 1, {"Sur", "Luis Herrera", 70000, 22450, 24700, 21990, "=SUM(D7:F7)", "=G7/C7"});
    h.Range("A1:H1").Font().Bold(true);
    h.Range("C2:G7").NumberFormat("#,##0.00");
    h.Range("H2:H7").NumberFormat("0.00%");
}

}  // namespace tervoxa::escenarios
