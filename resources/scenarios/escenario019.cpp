// Scenario of item 19: the sales agents' sheet "AGENTES" without any
// picture; the candidate inserts the agent's photo at H2.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario019(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("AGENTES");
    Fila(h, 1, 1, {"Agente del mes"});
    Fila(h, 2, 1, {"Clave", "Agente", "Zona", "Meta", "Vendido"});
    Fila(h, 3, 1, {"A-07", "Marcela Ortiz", "Norte", 150000, 171300});
    Fila(h, 4, 1, {"A-12", "Raúl Fuentes", "Sur", 120000, 131900});
    Fila(h, 5, 1, {"A-03", "Diana Cruz", "Centro", 180000, 192450});
    h.Range("A2:E2").Font().Bold(true);
    h.Range("D3:E5").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios
