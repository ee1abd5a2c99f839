// Scenario of item 60: ticket sales of the drama season on sheet "Taquilla"
// and their column chart on the chart sheet "DRAMA", with chart style 1.
#include "office/sheet/graficos.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario060(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Taquilla");
    Fila(h, 1, 1, {"Temporada de drama: boletos vendidos"});
    Fila(h, 3, 1, {"Obra", "Enero", "Febrero", "Marzo"});
    Fila(h, 4, 1, {"La casa de los abuelos", 1850, 2120, 1975});
    Fila(h, 5, 1, {"El último tren", 1420, 1610, 1880});
    Fila(h, 6, 1, {"Cartas al mar", 2210, 2045, 2390});
    Fila(h, 7, 1, {"Noche sin luna", 980, 1275, 1330});
    Fila(h, 8, 1, {"Los hijos del viento", 1640, 1590, 1715});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:D3").Font().Bold(true);
    h.Range("B4:D8").NumberFormat("#,##0");
    hoja::Chart g = libro.Charts().Add(h.Range("A3:D8"), hoja::xlColumnClustered, "DRAMA");
    g.ChartStyle(1);
    g.HasTitle(true);
    g.ChartTitle().Text("Boletos vendidos por obra");
    h.Activate();
}

}  // namespace tervoxa::escenarios
