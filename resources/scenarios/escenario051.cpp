// Scenario of item 51: a long list of daily sales on one sheet, with its
// titles and totals in rows 1-6 and the column headers in row 7, so that a
// split below row 7 keeps them in view while the lower pane scrolls.
#include <string>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario051(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    Fila(h, 1, 1, {"Comercializadora del Valle"});
    Fila(h, 2, 1, {"Registro de ventas diarias del primer trimestre"});
    Fila(h, 4, 1, {"Total de unidades", "=SUM(E8:E71)"});
    Fila(h, 5, 1, {"Total vendido", "=SUM(F8:F71)"});
    Fila(h, 7, 1, {"Folio", "Fecha", "Sucursal", "Vendedor", "Unidades", "Importe"});
    const char* sucursales[] = {"Centro", "Norte", "Sur", "Poniente"};
    const char* vendedores[] = {"Ana Torres", "Luis Medina", "Rosa Ibarra", "Jaime Olvera", "Carla Núñez"};
    for (long i = 0; i < 64; ++i) {
        const long unidades = 5 + (i * 37) % 41;
        const double precio = 120.0 + static_cast<double>((i * 13) % 7) * 15.0;
        Fila(h, 8 + i, 1,
             {"V-" + std::to_string(1001 + i), Variant(45293.0 + static_cast<double>(i)), sucursales[i % 4],
              vendedores[(i * 3) % 5], unidades, static_cast<double>(unidades) * precio});
    }
    h.Range("A7:F7").Font().Bold(true);
    h.Range("B8:B71").NumberFormat("dd/mm/yyyy");
    h.Range("F8:F71").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
