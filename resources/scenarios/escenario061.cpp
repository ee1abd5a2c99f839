// Scenario of item 61: the registry of sheet "Registro", whose keys in
// A6:A18 are to take only texts of five characters.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario061(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Registro");
    Fila(h, 1, 1, {"Registro de proveedores"});
    Fila(h, 5, 1, {"Clave", "Proveedor", "Contacto", "Teléfono"});
    Fila(h, 6, 2, {"Distribuidora Álamo", "Rosa Medina", "222 410 1188"});
    Fila(h, 7, 2, {"Tecnología Brisa", "Hugo Salcedo", "442 215 0931"});
    Fila(h, 8, 2, {"Papelera del Valle", "Irma Castañeda", "55 5678 2210"});
    Fila(h, 9, 2, {"Suministros Cedro", "Joel Arriaga", "33 3614 7702"});
    Fila(h, 10, 2, {"Impresos Duna", "Karla Ochoa", "81 8345 1290"});
    h.Range("A5:D5").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
