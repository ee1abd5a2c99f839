// Scenario of item 17: the distribution agents and their routes, to be
// published as a web page.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Lays out six agents with their routes in rows 4 to 9 and closes the table with live sums in row
// 10. The total row also passes values for B and C, so that the formulas land in D10 and E10. They
// come to 913 deliveries and 6803 kilometres.
void Escenario017(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Agentes");
    h.Range("A1").Value(Variant(std::string("Agentes de distribución")));
    Fila(h, 3, 1, {"Agente", "Ruta", "Zona", "Entregas", "Kilómetros"});
    Fila(h, 4, 1, {"Rosa Villalobos", "R-01", "Norte", 148, 1260});
    Fila(h, 5, 1, {"Manuel Cárdenas", "R-02", "Norte", 131, 1105});
    Fila(h, 6, 1, {"Teresa Ochoa", "R-03", "Centro", 202, 830});
    Fila(h, 7, 1, {"Arturo Medina", "R-04", "Centro", 187, 790});
    Fila(h, 8, 1, {"Lidia Zamora", "R-05", "Sur", 119, 1430});
    Fila(h, 9, 1, {"Gabriel Rincón", "R-06", "Sur", 126, 1388});
    Fila(h, 10, 1, {"Total", "", "", "=SUM(D4:D9)", "=SUM(E4:E9)"});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:E3").Font().Bold(true);
    h.Range("A10:E10").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
