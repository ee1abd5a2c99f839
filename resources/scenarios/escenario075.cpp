// Scenario of item 75: the catalogue sheet "Catálogo" with one picture
// (the product's photo), without any 3-D effect.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario075(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Catálogo");
    Fila(h, 1, 1, {"Catálogo de muebles de oficina"});
    Fila(h, 3, 1, {"Clave", "Artículo", "Precio"});
    Fila(h, 4, 1, {"MO-101", "Escritorio ejecutivo", 7850});
    Fila(h, 5, 1, {"MO-102", "Silla ergonómica", 3420});
    Fila(h, 6, 1, {"MO-103", "Archivero de 4 gavetas", 4150});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:C3").Font().Bold(true);
    h.Range("C4:C6").NumberFormat("#,##0.00");
    lamina::Coloca(h, lamina::Png(128, 96, 0xDEEAF6, 0x8FAADC, 0x2F5597), "Picture 1", h.LeftDeColumna(5),
                   h.TopDeFila(3));
}

}  // namespace tervoxa::escenarios
