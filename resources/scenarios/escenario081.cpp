// Scenario of item 81: the sales of each branch by quarter in B5:G14 (a
// heading row and nine branches), plain cells: no table yet.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario081(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 2, 2, {"Ventas por sucursal"});
    Fila(h, 3, 2, {"Ejercicio 2024, en miles de pesos"});
    Fila(h, 5, 2, {"Sucursal", "Trimestre 1", "Trimestre 2", "Trimestre 3", "Trimestre 4", "Total"});
    static const char* const kSucursales[] = {"Centro", "Norte", "Sur",     "Oriente", "Poniente",
                                              "Puerto", "Valle", "Sierra", "Costa"};
    for (long i = 0; i < 9; ++i) {
        const long f = 6 + i;
        const std::string fila = std::to_string(f);
        Fila(h, f, 2,
             {kSucursales[i], 410 + 37 * i, 385 + 41 * ((i * 3) % 9), 452 + 29 * ((i * 5) % 9),
              498 + 33 * ((i * 7) % 9), "=SUM(C" + fila + ":F" + fila + ")"});
    }
    h.Range("B2").Font().Bold(true);
    h.Range("B5:G5").Font().Bold(true);
    h.Range("C6:G14").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios
