// Scenario of item 5: a price list; E6 holds a price without a comment.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Fills the first sheet with a small price list: title in A1, header in row 3 and five articles in
// rows 4 to 8. One format covers cost and price together, so 79.9 in E5 reads 79.90.
void Escenario005(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Precios");
    Fila(h, 1, 1, {"Lista de precios de papelería"});
    Fila(h, 3, 1, {"Clave", "Artículo", "Unidad", "Costo", "Precio"});
    Fila(h, 4, 1, {"P-101", "Cuaderno profesional", "Pieza", 28.5, 42});
    Fila(h, 5, 1, {"P-102", "Bolígrafo azul", "Caja", 54, 79.9});
    Fila(h, 6, 1, {"P-103", "Papel bond carta", "Paquete", 72.3, 99.5});
    Fila(h, 7, 1, {"P-104", "Carpeta de argollas", "Pieza", 35.8, 55});
    Fila(h, 8, 1, {"P-105", "Marcador permanente", "Caja", 96, 139});
    h.Range("A3:E3").Font().Bold(true);
    h.Range("D4:E8").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
