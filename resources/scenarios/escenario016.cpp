// Scenario of item 16: the share of each kind of vehicle in the year's car
// sales, nine kinds, on one worksheet and no chart.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario016(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Ventas de automóviles por tipo de vehículo"});
    Fila(h, 3, 1, {"Tipo de vehículo", "% Automóviles"});
    const struct {
        const char* tipo;
        double parte;
    } filas[] = {{"Subcompacto", 0.21}, {"Compacto", 0.18}, {"Sedán mediano", 0.12},
                 {"Sedán de lujo", 0.05}, {"Deportivo", 0.03}, {"SUV", 0.19},
                 {"Minivan", 0.06}, {"Pickup", 0.11}, {"Eléctrico", 0.05}};
    long fila = 4;
    for (const auto& f : filas) Fila(h, fila++, 1, {f.tipo, f.parte});
    h.Range("A3:B3").Font().Bold(true);
    h.Range("B4:B12").NumberFormat("0%");
}

}  // namespace tervoxa::escenarios
