// Scenario of item 53: monthly sales of sheet "Ventas"; the month headings
// start with "Enero" in B3 and the series is to be filled on to G3.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario053(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Ventas del primer semestre"});
    Fila(h, 3, 1, {"Producto", "Enero"});
    Fila(h, 4, 1, {"Impresoras", 18500, 17250, 21300, 19800, 22450, 20900});
    Fila(h, 5, 1, {"Monitores", 32400, 29800, 35100, 33700, 36250, 34800});
    Fila(h, 6, 1, {"Teclados", 6150, 5875, 6420, 6980, 7125, 6740});
    Fila(h, 7, 1, {"Bocinas", 4320, 4105, 4870, 5015, 4960, 5230});
    Fila(h, 8, 1, {"Cámaras web", 9870, 10240, 9655, 11020, 11480, 10975});
    h.Range("A3:G3").Font().Bold(true);
    h.Range("B4:G8").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios
