// Scenario of item 28: the goal reached by each of sixteen branches, on one
// worksheet and no chart.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario028(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Sucursales");
    Fila(h, 1, 1, {"Objetivos alcanzados por sucursal"});
    Fila(h, 3, 1, {"Sucursal", "Objetivos alcanzados"});
    const struct {
        const char* sucursal;
        double alcanzado;
    } filas[] = {{"Aguascalientes", 84}, {"Celaya", 71}, {"Chihuahua", 93}, {"Colima", 66},
                 {"Culiacán", 88},       {"Durango", 75}, {"Hermosillo", 97}, {"León", 82},
                 {"Mérida", 90},         {"Morelia", 69}, {"Oaxaca", 73},     {"Puebla", 95},
                 {"Querétaro", 86},      {"Saltillo", 79}, {"Tepic", 64},     {"Toluca", 91}};
    long fila = 4;
    for (const auto& f : filas) Fila(h, fila++, 1, {f.sucursal, f.alcanzado});
    h.Range("A3:B3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
