// Scenario of item 78: vehicles registered per year on the sheet
// "Estadisticas de vehículos" and a pie chart of them on the chart sheet
// "Gráfico1". The chart was made from the numbers alone, so its slices are
// labelled 1 to 5 instead of with the years, and no slice is pulled out.
#include "office/sheet/graficos.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario078(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Estadisticas de vehículos");
    Fila(h, 1, 1, {"Vehículos registrados por año"});
    Fila(h, 3, 1, {"Año", "Vehículos"});
    Fila(h, 4, 1, {1997, 48250});
    Fila(h, 5, 1, {1998, 51730});
    Fila(h, 6, 1, {1999, 55120});
    Fila(h, 7, 1, {2000, 60480});
    Fila(h, 8, 1, {2001, 63910});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:B3").Font().Bold(true);
    h.Range("B4:B8").NumberFormat("#,##0");
    hoja::Chart g = libro.Charts().Add(h.Range("B4:B8"), hoja::xlPie, "Gráfico1");
    g.HasTitle(true);
    g.ChartTitle().Text("Vehículos registrados");
    h.Activate();
}

}  // namespace tervoxa::escenarios
