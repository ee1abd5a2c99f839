// Scenario of item 20: the share of the commission over the sales per agent;
// the formula of E8 points one row too low and shows an error.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario020(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Comisiones");
    Fila(h, 1, 1, {"Agente", "Ventas", "Zona", "Comisión", "Proporción"});
    const char* agentes[] = {"Laura Méndez", "Jorge Salas", "Ana Torres", "Pedro Ruiz", "Lucía Paz", "Iván Mora",
                             "Sofía León"};
    const double ventas[] = {45000, 38200, 52750, 29800, 41600, 36900, 48300};
    const double comision[] = {2502, 1910, 3165, 1341, 2080, 1845, 2898};
    const char* zonas[] = {"Norte", "Sur", "Centro", "Oriente", "Poniente", "Norte", "Sur"};
    for (int i = 0; i < 7; ++i) {
        const long f = 2 + i;
        const std::string r = std::to_string(f);
        Fila(h, f, 1, {agentes[i], ventas[i], zonas[i], comision[i], f < 8 ? "=D" + r + "/B" + r : "=D8/B9"});
    }
    h.Range("A1:E1").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
