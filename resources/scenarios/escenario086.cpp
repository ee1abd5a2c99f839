// Scenario of item 86: the sheet "Portada" of a report with two pictures,
// the company's logo and a banner, side by side and not grouped.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario086(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Portada");
    Fila(h, 1, 1, {"Informe anual de actividades"});
    Fila(h, 2, 1, {"Dirección de Planeación"});
    h.Range("A1").Font().Bold(true);
    lamina::Coloca(h, lamina::Png(80, 80, 0xC6E0B4, 0x70AD47, 0x375623), "Picture 1", h.LeftDeColumna(2),
                   h.TopDeFila(4));
    lamina::Coloca(h, lamina::Png(160, 80, 0xFFF2CC, 0xFFD966, 0xBF8F00), "Picture 2", h.LeftDeColumna(4),
                   h.TopDeFila(4));
}

}  // namespace tervoxa::escenarios
