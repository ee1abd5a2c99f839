// Scenario of item 35: sales per product in C4:E4 of "Hoja1" and the
// exchange rate in H4; the sales in dollars (C5:E5) are left to the
// candidate.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario035(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Hoja1");
    Fila(h, 1, 1, {"Ventas del mes de marzo"});
    Fila(h, 3, 2, {"Concepto", "Impresoras", "Monitores", "Teclados"});
    Fila(h, 4, 2, {"Ventas en pesos", 245800, 318450, 96320});
    Fila(h, 5, 2, {"Ventas en dólares"});
    Fila(h, 4, 7, {"Tipo de cambio", 18.45});
    h.Range("B3:E3").Font().Bold(true);
    h.Range("C4:E5").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
