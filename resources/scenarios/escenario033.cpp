// Scenario of item 33: Tabla1 with the goals and what each agent reached
// (column Alcanzado, F3:F18); the total goes into E20.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario033(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Objetivos");
    Fila(h, 1, 1, {"Objetivos de venta del semestre"});
    Fila(h, 2, 1, {"Clave", "Agente", "Zona", "Mes", "Objetivo", "Alcanzado"});
    const char* agentes[] = {"Marcela Ortiz", "Raúl Fuentes", "Diana Cruz", "Tomás Vega"};
    const char* zonas[] = {"Norte", "Sur", "Centro", "Oriente"};
    const char* meses[] = {"Enero", "Febrero", "Marzo", "Abril"};
    // 16 rows; what was reached adds up to 434000.
    const double alcanzado[] = {27500, 24000, 31250, 22750, 26000, 29500, 25250, 28750,
                                23500, 30000, 27250, 26500, 25750, 28000, 30250, 27750};
    for (int i = 0; i < 16; ++i) {
        const long f = 3 + i;
        Fila(h, f, 1, {"K" + std::to_string(10 + i), agentes[i % 4], zonas[i % 4], meses[i / 4], 27000,
                       alcanzado[i]});
    }
    h.ListObjects().Add(h.Range("A2:F18"), "Tabla1");
    Fila(h, 20, 4, {"Total alcanzado"});
    h.Range("E20:F20").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios
