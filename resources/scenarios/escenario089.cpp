// Scenario of item 89: the inventory of Ximena Rojas's stationery shop, with
// whole-number codes in A4:A24 in the General format.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Row 2 stays blank, the header is in row 3 and the 21 articles fill rows 4 to 24, so the loop
// bound must match the array. No number format is set, which leaves the codes as they are entered.
void Escenario089(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Inventario");
    Fila(h, 1, 1, {"Papelería de Ximena Rojas"});
    Fila(h, 3, 1, {"Clave", "Artículo", "Existencia", "Precio"});
    const char* articulos[] = {"Cuaderno profesional", "Lápiz del 2",      "Bolígrafo azul",   "Goma blanca",
                               "Sacapuntas",           "Regla de 30 cm",   "Tijeras escolares", "Pegamento en barra",
                               "Marcatextos",          "Carpeta carta",    "Folder oficio",    "Papel bond",
                               "Cinta adhesiva",       "Engrapadora",      "Grapas",           "Clips",
                               "Colores",              "Plumones",         "Compás",           "Transportador",
                               "Calculadora básica"};
    // Codes rise by 7 from 1001 to 1141. For i = 4 the stock is 12 + 68 % 60 = 20 and the price
    // 8.5 + 2 * 6.25 = 21.
    for (long i = 0; i < 21; ++i)
        Fila(h, 4 + i, 1,
             {1001 + i * 7, articulos[i], 12 + (i * 17) % 60, 8.5 + static_cast<double>((i * 5) % 9) * 6.25});
    h.Range("A3:D3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
