// Scenario of item 83: the sheet "Personal" with one photo, "Picture 2",
// shrunk to 42 x 33 points; its original size is 86.25 x 144.75 points
// (115 x 193 pixels).
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

void Escenario083(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Personal");
    Fila(h, 1, 1, {"Ficha del empleado"});
    Fila(h, 3, 1, {"Nombre:", "Rosa Elena Valdivia"});
    Fila(h, 4, 1, {"Puesto:", "Coordinadora de compras"});
    Fila(h, 5, 1, {"Ingreso:", "15/03/2004"});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:A5").Font().Bold(true);
    lamina::Coloca(h, lamina::Png(115, 193, 0xFBE5D6, 0xC9C9C9, 0x7F6000), "Picture 2", h.LeftDeColumna(5),
                   h.TopDeFila(3), 42, 33);
}

}  // namespace tervoxa::escenarios
