// Scenario of item 21: vehicle statistics and a summary sheet "Resumen" that
// the candidate deletes.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario021(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Estadisticas de vehículos");
    Fila(h, 2, 2, {"Vehículos registrados por año (miles)"});
    Fila(h, 5, 2, {"Año", "Automóviles", "Camiones", "Autobuses", "Motocicletas"});
    for (long i = 0; i < 9; ++i)
        Fila(h, 6 + i, 2, {1997 + i, 812 + 37 * i, 214 + 11 * i, 58 + 3 * i, 96 + 14 * i});
    h.Range("B5:F5").Font().Bold(true);

    hoja::Worksheet& r = libro.Sheets().Add(nullptr, &h);
    r.Name("Resumen");
    Fila(r, 2, 2, {"Resumen de vehículos registrados"});
    Fila(r, 4, 2, {"Periodo", "1997-2005"});
    h.Activate();
}

}  // namespace tervoxa::escenarios
