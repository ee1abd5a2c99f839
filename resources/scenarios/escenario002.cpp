// Scenario of item 2: quarterly sales by branch in A2:E22 under a title in
// A1; no print area yet.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario002(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Sucursales");
    Fila(h, 1, 1, {"Ventas trimestrales por sucursal"});
    Fila(h, 2, 1, {"Sucursal", "Trimestre 1", "Trimestre 2", "Trimestre 3", "Trimestre 4"});
    static const char* const kSucursales[] = {
        "Aguascalientes", "Campeche", "Chihuahua", "Colima",    "Durango",  "Guanajuato", "Hidalgo",
        "Jalisco",        "Morelia",  "Nayarit",   "Oaxaca",    "Puebla",   "Querétaro",  "Saltillo",
        "Sinaloa",        "Sonora",   "Tabasco",   "Tlaxcala",  "Veracruz", "Zacatecas"};
    for (long i = 0; i < 20; ++i) {
        Fila(h, 3 + i, 1,
             {kSucursales[i], 120000 + 3500 * ((i * 7) % 13), 118000 + 4100 * ((i * 5) % 11),
              125000 + 2900 * ((i * 3) % 17), 131000 + 3700 * ((i * 11) % 7)});
    }
    h.Range("A2:E2").Font().Bold(true);
    h.Range("B3:E22").NumberFormat("#,##0.00");
    // A note below the list that the print area leaves out.
    Fila(h, 24, 1, {"Cifras en pesos, sin impuestos."});
}

}  // namespace tervoxa::escenarios
