// Scenario of item 18: the payroll sheet "Nomina" with the company's logo
// ("Picture 2") and no hyperlink.
#include "scenarios/escenarios.hpp"
#include "scenarios/lamina_png.hpp"

namespace tervoxa::escenarios {

// Writes five payroll rows whose net pay in column F is a formula, so it follows changes in salary
// or deductions: F4 is 14200 - 1850 = 12350. The logo is placed last and given its name
// explicitly.
void Escenario018(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Nomina");
    Fila(h, 1, 1, {"Corporativo Alcena - Nómina quincenal"});
    Fila(h, 3, 1, {"No.", "Empleado", "Departamento", "Sueldo", "Deducciones", "Neto"});
    Fila(h, 4, 1, {1, "Adriana Palma", "Contabilidad", 14200, 1850, "=D4-E4"});
    Fila(h, 5, 1, {2, "Bernardo Ureña", "Compras", 12900, 1610, "=D5-E5"});
    Fila(h, 6, 1, {3, "Cecilia Montes", "Sistemas", 17600, 2430, "=D6-E6"});
    Fila(h, 7, 1, {4, "Diego Saldaña", "Ventas", 11800, 1390, "=D7-E7"});
    Fila(h, 8, 1, {5, "Estela Romo", "Recursos Humanos", 15300, 2040, "=D8-E8"});
    h.Range("A3:F3").Font().Bold(true);
    h.Range("D4:F8").NumberFormat("#,##0.00");
    // Column 8 keeps the picture to the right of the table, which ends in F. Equal width and
    // height keep the square image undistorted.
    hoja::Shape logo = h.Shapes().AgregaImagen(lamina::Png(64, 64, 0xFCE4D6, 0xFCE4D6, 0xC55A11), h.LeftDeColumna(8),
                                               h.TopDeFila(1), 48, 48);
    logo.Name("Picture 2");
}

}  // namespace tervoxa::escenarios
