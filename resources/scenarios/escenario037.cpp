// Scenario of item 37: monthly sales and costs; the cost ratio D/B is
// written in E2 and copied down to E13.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario037(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Mes", "Ventas", "Unidades", "Costo", "Costo / Ventas"});
    const char* meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int i = 0; i < 12; ++i) {
        const long f = 2 + i;
        const double ventas = 84000 + 3500.0 * ((i * 5) % 12);
        Fila(h, f, 1, {meses[i], ventas, 420 + 17 * i, ventas * (0.58 + 0.01 * (i % 5))});
    }
    h.Range("A1:E1").Font().Bold(true);
    h.Range("E2:E13").NumberFormat("0.00%");
}

}  // namespace tervoxa::escenarios
