// Scenario of item 6: a product sheet with the product's photo ("Picture
// 2", 42 x 61.5 points) beside the data.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario006(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Producto");
    Fila(h, 1, 1, {"Ficha de producto"});
    Fila(h, 3, 1, {"Clave", "PT-2041"});
    Fila(h, 4, 1, {"Descripción", "Termo de acero inoxidable 750 ml"});
    Fila(h, 5, 1, {"Precio", 289.9});
    Fila(h, 6, 1, {"Existencia", 146});
    h.Range("A3:A6").Font().Bold(true);
    h.Range("B5").NumberFormat("#,##0.00");
    hoja::Shape foto = h.Shapes().AgregaImagen(lamina::Png(56, 82, 0xD9E7F5, 0xD9E7F5, 0x2F5597), h.LeftDeColumna(5),
                                               h.TopDeFila(3), 42, 61.5);
    foto.Name("Picture 2");
}

}  // namespace tervoxa::escenarios
