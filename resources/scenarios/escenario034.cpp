// Scenario of item 34: a sales agents' sheet still named "Hoja1", title in
// B1 in the automatic (black) font.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario034(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    Fila(h, 1, 2, {"Agentes de ventas"});
    Fila(h, 3, 1, {"Clave", "Agente", "Zona", "Cuota", "Ventas"});
    Fila(h, 4, 1, {"AG-01", "Laura Méndez", "Norte", 150000, 162300});
    Fila(h, 5, 1, {"AG-02", "Jorge Salas", "Centro", 180000, 171250});
    Fila(h, 6, 1, {"AG-03", "Ana Torres", "Sur", 120000, 134800});
    Fila(h, 7, 1, {"AG-04", "Pedro Ruiz", "Occidente", 140000, 139900});
    h.Range("A3:E3").Font().Bold(true);
    h.Range("D4:E7").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
