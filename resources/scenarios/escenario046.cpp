// Scenario of item 46: a travel agency's offers with the agency's picture
// ("Picture 2"), the sheet's only shape, without a link.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario046(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Paquetes");
    Fila(h, 1, 1, {"Viajes Coralina - Paquetes de temporada"});
    Fila(h, 3, 1, {"Destino", "Noches", "Precio por persona"});
    Fila(h, 4, 1, {"Cancún", 5, 12450});
    Fila(h, 5, 1, {"Los Cabos", 4, 13980});
    Fila(h, 6, 1, {"Huatulco", 4, 9870});
    Fila(h, 7, 1, {"Puerto Vallarta", 5, 11320});
    Fila(h, 8, 1, {"San Miguel de Allende", 3, 7640});
    h.Range("A3:C3").Font().Bold(true);
    h.Range("C4:C8").NumberFormat("#,##0.00");
    hoja::Shape foto = h.Shapes().AgregaImagen(lamina::Png(96, 64, 0xDDEBF7, 0xDDEBF7, 0x1F4E79), h.LeftDeColumna(5),
                                               h.TopDeFila(3), 72, 48);
    foto.Name("Picture 2");
}

}  // namespace tervoxa::escenarios
