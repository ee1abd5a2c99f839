// Scenario of item 50: a small price list shown at 100 % zoom.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Fills one header row and five articles; the zoom is not set here, so it stays as the workbook
// brings it.
void Escenario050(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Precios");
    Fila(h, 1, 1, {"Clave", "Artículo", "Precio"});
    Fila(h, 2, 1, {"P-101", "Cuaderno profesional", 48.5});
    Fila(h, 3, 1, {"P-102", "Bolígrafo azul", 7.9});
    Fila(h, 4, 1, {"P-103", "Carpeta tamaño carta", 23});
    Fila(h, 5, 1, {"P-104", "Marcador permanente", 18.75});
    Fila(h, 6, 1, {"P-105", "Engrapadora", 96});
    h.Range("A1:C1").Font().Bold(true);
    // Changes the display, not the stored number: 7.9 shows as 7.90.
    h.Range("C2:C6").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
