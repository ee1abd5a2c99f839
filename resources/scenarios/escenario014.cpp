// Scenario of item 14: monthly sales of 21 branches; the largest sale goes
// into E26.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Lists 21 branches in rows 4 to 24 from two parallel arrays, names and sales, matched by index.
// The label goes to D26, which leaves E26 free for the result. The largest sale is 248300 at index
// 8, so it stands in F12.
void Escenario014(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Sucursales");
    Fila(h, 1, 1, {"Ventas mensuales por sucursal"});
    Fila(h, 3, 1, {"Clave", "Sucursal", "Ciudad", "Gerente", "Empleados", "Ventas"});
    const char* sucursales[] = {"Centro",   "Norte",    "Sur",       "Oriente",  "Poniente", "Lomas",  "Valle",
                                "Bosques",  "Pedregal", "Condesa",   "Roma",     "Polanco",  "Satélite", "Lindavista",
                                "Coyoacán", "Tlalpan",  "Xochimilco", "Iztacalco", "Azcapotzalco", "Tacuba", "Anzures"};
    const double ventas[] = {184500, 201300, 176800, 158900, 222400, 190250, 169700, 205900, 248300, 173600, 181200,
                             239750, 211000, 164300, 198400, 187650, 152900, 176100, 168800, 193300, 207450};
    // Both arrays must keep 21 entries, since this bound is written out and a shorter one would be
    // read past its end. Staff numbers stay between 12 and 26.
    for (int i = 0; i < 21; ++i) {
        const long f = 4 + i;
        Fila(h, f, 1, {"S" + std::to_string(101 + i), sucursales[i], "Ciudad de México", "Gerente " + std::to_string(i + 1),
                       12 + (i * 7) % 15, ventas[i]});
    }
    Fila(h, 26, 4, {"Venta máxima"});
    h.Range("A3:F3").Font().Bold(true);
    h.Range("F4:F24").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
