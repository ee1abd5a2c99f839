// Scenario of item 24: sales of two years per product; the growth rate of
// the first product goes into E2.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario024(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Crecimiento");
    Fila(h, 1, 1, {"Producto", "Ventas 2009", "Ventas 2010", "Diferencia", "Crecimiento"});
    Fila(h, 2, 1, {"Impresoras", 125000, 143750, "=C2-B2"});
    Fila(h, 3, 1, {"Monitores", 98000, 91140, "=C3-B3"});
    Fila(h, 4, 1, {"Teclados", 36500, 40150, "=C4-B4"});
    Fila(h, 5, 1, {"Ratones", 21800, 25070, "=C5-B5"});
    h.Range("A1:E1").Font().Bold(true);
    h.Range("E2:E5").NumberFormat("0.00%");
}

}  // namespace tervoxa::escenarios
