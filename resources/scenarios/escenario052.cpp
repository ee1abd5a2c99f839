// Scenario of item 52: the customer list of sheet "Clientes" whose codes in
// A4:A24 are to show the letters TQ before the number.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Writes 21 customers under a header in row 3. The codes go in as plain numbers, 1001 to 1021,
// without any prefix or number format of their own.
void Escenario052(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Clientes");
    Fila(h, 1, 1, {"Cartera de clientes"});
    Fila(h, 3, 1, {"Código", "Cliente", "Ciudad", "Saldo"});
    static const char* const kClientes[] = {
        "Abarrotes La Esperanza", "Papelería Olmo",     "Ferretería Roble",   "Farmacia San Telmo",
        "Mueblería Ceiba",        "Panadería Trigal",   "Refaccionaria Eje",  "Librería Pizarra",
        "Óptica Cristal",         "Dulcería Piloncillo", "Tlapalería Brocha",  "Boutique Seda",
        "Carnicería El Fogón",    "Florería Azalea",    "Zapatería Paso",     "Juguetería Trompo",
        "Vidriería Claro",        "Lavandería Espuma",  "Cafetería Aroma",    "Mercería Hilo",
        "Imprenta Tipo"};
    static const char* const kCiudades[] = {"Puebla", "Toluca", "León", "Mérida", "Querétaro", "Morelia", "Oaxaca"};
    // The bound must match the length of kClientes, and the last row, 4 + 20 = 24, must match the
    // D4:D24 format below.
    for (long i = 0; i < 21; ++i) {
        // Balances run from 1250 to 5000 in steps of 375 and repeat after 11 rows; i = 1 gives
        // 1250 + 375 * 7 = 3875.
        Fila(h, 4 + i, 1,
             {1001 + i, kClientes[i], kCiudades[i % 7], static_cast<double>(1250 + 375 * ((i * 7) % 11))});
    }
    h.Range("A3:D3").Font().Bold(true);
    h.Range("D4:D24").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
