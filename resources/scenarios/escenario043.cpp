// Scenario of item 43: the year's profit per branch (C4:E4) of
// "UTILIDADES" and the number of partners in H5; the profit per partner
// (C6:E6) is left to the candidate.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario043(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("UTILIDADES");
    Fila(h, 1, 1, {"Reparto de utilidades"});
    Fila(h, 3, 2, {"Concepto", "Sucursal Centro", "Sucursal Norte", "Sucursal Sur"});
    Fila(h, 4, 2, {"Utilidad del año", 1248000, 986500, 1103200});
    Fila(h, 5, 7, {"Número de socios", 4});
    Fila(h, 6, 2, {"Utilidad por socio"});
    h.Range("B3:E3").Font().Bold(true);
    h.Range("C4:E6").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
