// Scenario of item 27: monthly profit in pesos (B4:E4) and the exchange
// rate in H4; the profit in dollars (B5:E5) is left to the candidate.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario027(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ganancias");
    Fila(h, 1, 1, {"Ganancias del primer cuatrimestre"});
    Fila(h, 3, 1, {"Concepto", "Enero", "Febrero", "Marzo", "Abril"});
    Fila(h, 4, 1, {"Ganancia en pesos", 184500, 201340, 176980, 215600});
    Fila(h, 5, 1, {"Ganancia en dólares"});
    Fila(h, 4, 7, {"Tipo de cambio", 18.45});
    h.Range("A3:E3").Font().Bold(true);
    h.Range("B4:E5").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
