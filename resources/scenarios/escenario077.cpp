// Scenario of item 77: the unit price in E5 of sheet "Pedido" divides by an
// empty cell (#DIV/0!); it is to be edited into =D5/B5.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario077(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Pedido");
    Fila(h, 1, 1, {"Pedido de mobiliario"});
    Fila(h, 4, 1, {"Artículo", "Piezas", "Cajas", "Importe", "Precio por pieza"});
    Fila(h, 5, 1, {"Silla ejecutiva", 12, 3, 18600, "=D5/B6"});
    h.Range("A4:E4").Font().Bold(true);
    h.Range("D5").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
