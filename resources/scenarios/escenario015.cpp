// Scenario of item 15: goals and results of the sales agents; G3 tells
// whether the first agent met the goal.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario015(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("AGENTES");
    Fila(h, 1, 1, {"Cumplimiento de metas del trimestre"});
    Fila(h, 2, 1, {"Clave", "Agente", "Zona", "Antigüedad", "Meta", "Vendido", "Resultado"});
    Fila(h, 3, 1, {"A-01", "Marcela Ortiz", "Norte", 4, 150000, 162500});
    Fila(h, 4, 1, {"A-02", "Raúl Fuentes", "Sur", 2, 120000, 98700});
    Fila(h, 5, 1, {"A-03", "Diana Cruz", "Centro", 6, 180000, 180000});
    Fila(h, 6, 1, {"A-04", "Tomás Vega", "Oriente", 1, 90000, 76400});
    Fila(h, 7, 1, {"A-05", "Elena Ríos", "Poniente", 3, 130000, 141250});
    h.Range("A2:G2").Font().Bold(true);
    h.Range("E3:F7").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios
