// Scenario of item 79: monthly sales per branch on sheet "Ventas" and their
// column chart on the chart sheet "Gráfico1"; the value axis shows the
// amounts with two decimals and the categories in their ordinary order.
#include "office/sheet/graficos.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario079(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Ventas del primer trimestre por sucursal"});
    Fila(h, 3, 1, {"Sucursal", "Enero", "Febrero", "Marzo"});
    Fila(h, 4, 1, {"Centro", 152300, 148900, 161200});
    Fila(h, 5, 1, {"Norte", 98750, 104300, 110800});
    Fila(h, 6, 1, {"Sur", 120400, 117650, 125900});
    Fila(h, 7, 1, {"Poniente", 87300, 91200, 95400});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:D3").Font().Bold(true);
    h.Range("B4:D7").NumberFormat("#,##0.00");
    hoja::Chart g = libro.Charts().Add(h.Range("A3:D7"), hoja::xlColumnClustered, "Gráfico1");
    g.Axes(hoja::xlValue).TickLabels().NumberFormat("_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)");
    h.Activate();
}

}  // namespace tervoxa::escenarios
