// Scenario of item 44: an inventory on "Hoja1" whose cost and price columns
// (E and F) are hidden.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// The sheet keeps the name it arrives with, since no name is set here. Headers go in row 1 and the
// six products in rows 2 to 7.
void Escenario044(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    Fila(h, 1, 1, {"Clave", "Producto", "Categoría", "Existencia", "Costo", "Precio", "Proveedor"});
    Fila(h, 2, 1, {"P-100", "Cuaderno profesional", "Papelería", 240, 18.5, 32, "Distribuidora Álamo"});
    Fila(h, 3, 1, {"P-101", "Bolígrafo azul", "Papelería", 1200, 2.1, 5.5, "Distribuidora Álamo"});
    Fila(h, 4, 1, {"P-102", "Memoria USB 32 GB", "Cómputo", 85, 74, 129, "Tecnología Brisa"});
    Fila(h, 5, 1, {"P-103", "Ratón inalámbrico", "Cómputo", 60, 95, 169, "Tecnología Brisa"});
    Fila(h, 6, 1, {"P-104", "Carpeta de argollas", "Papelería", 310, 24, 45, "Papelera del Valle"});
    Fila(h, 7, 1, {"P-105", "Tóner negro", "Consumibles", 42, 610, 899, "Papelera del Valle"});
    h.Range("A1:G1").Font().Bold(true);
    // Covers the same rows as the products, so a product added in row 8 needs this range extended
    // too.
    h.Range("E2:F7").NumberFormat("#,##0.00");
    // Hiding affects display alone: cost and price keep their values and format.
    h.Columns("E:F").Hidden(true);
}

}  // namespace tervoxa::escenarios
