// Scenario of item 13: sales per agent with their commission; the
// commission's share of the sales goes into column E.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario013(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Agente", "Ventas", "Clientes", "Comisión", "% de comisión"});
    Fila(h, 2, 1, {"Laura Méndez", 45000, 18, 2502});
    Fila(h, 3, 1, {"Jorge Salas", 38200, 15, 1910});
    Fila(h, 4, 1, {"Ana Torres", 52750, 21, 3165});
    Fila(h, 5, 1, {"Pedro Ruiz", 29800, 11, 1341});
    h.Range("A1:E1").Font().Bold(true);
    h.Range("B2:B5").NumberFormat("#,##0.00");
    h.Range("D2:D5").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
