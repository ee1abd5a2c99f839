// Scenario of item 38: monthly sales on "Ventas" and the goals on "Metas";
// no tab has a colour.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario038(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Mes", "Norte", "Centro", "Sur"});
    static const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio"};
    for (long i = 0; i < 6; ++i) Fila(h, 2 + i, 1, {kMeses[i], 41000 + 1300 * i, 52500 - 900 * i, 38700 + 650 * i});
    h.Range("A1:D1").Font().Bold(true);

    hoja::Worksheet& m = libro.Sheets().Add(nullptr, &h);
    m.Name("Metas");
    Fila(m, 1, 1, {"Zona", "Meta semestral"});
    Fila(m, 2, 1, {"Norte", 260000});
    Fila(m, 3, 1, {"Centro", 300000});
    Fila(m, 4, 1, {"Sur", 240000});
    h.Activate();
}

}  // namespace tervoxa::escenarios
