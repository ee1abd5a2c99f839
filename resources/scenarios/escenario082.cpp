// Scenario of item 82: a directory of the company's areas; the item works on
// the application's options, not on the workbook.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario082(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Directorio");
    Fila(h, 1, 1, {"Directorio de áreas"});
    Fila(h, 3, 1, {"Área", "Responsable", "Extensión"});
    Fila(h, 4, 1, {"Dirección General", "Alicia Mendoza", 100});
    Fila(h, 5, 1, {"Administración", "Rogelio Prieto", 210});
    Fila(h, 6, 1, {"Recursos Humanos", "Silvia Cortés", 230});
    Fila(h, 7, 1, {"Ventas", "Arturo Beltrán", 310});
    Fila(h, 8, 1, {"Sistemas", "Diana Fierro", 420});
    h.Range("A3:C3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
