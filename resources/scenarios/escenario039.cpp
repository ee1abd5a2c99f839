// Scenario of item 39: the price list of a stationery shop on "Hoja1" with
// the shop's logo ("Picture 2") and no hyperlink.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario039(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    Fila(h, 1, 1, {"Papelería Olmedo - Lista de precios"});
    Fila(h, 3, 1, {"Artículo", "Presentación", "Precio"});
    Fila(h, 4, 1, {"Cuaderno profesional", "Pieza", 48.5});
    Fila(h, 5, 1, {"Bolígrafo punto fino", "Caja con 12", 62});
    Fila(h, 6, 1, {"Hojas blancas carta", "Paquete con 500", 115});
    Fila(h, 7, 1, {"Marcatextos", "Juego de 4", 54.9});
    Fila(h, 8, 1, {"Carpeta de argollas", "Pieza", 79});
    h.Range("A3:C3").Font().Bold(true);
    h.Range("C4:C8").NumberFormat("#,##0.00");
    hoja::Shape logo = h.Shapes().AgregaImagen(lamina::Png(64, 48, 0xE2EFDA, 0xE2EFDA, 0x548235), h.LeftDeColumna(6),
                                               h.TopDeFila(1), 48, 36);
    logo.Name("Picture 2");
}

}  // namespace tervoxa::escenarios
