// Scenario of item 47: homework handed in by a group; G5:G18 holds the date
// of each delivery, nine of them filled; G20 waits for the count.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario047(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Tareas");
    h.Range("B2").Value(Variant(std::string("Control de entrega de tareas")));
    Fila(h, 4, 2, {"Alumno", "Grupo", "Tarea", "Calificación", "Observaciones", "Entregada"});
    struct F {
        const char* alumno;
        const char* entregada;  // "" = not handed in
    };
    const F filas[] = {
        {"Andrea Castillo", "03/03/2025"}, {"Bruno Delgado", ""},          {"Camila Espinoza", "03/03/2025"},
        {"Diego Fuentes", ""},             {"Elisa Gómez", "04/03/2025"},  {"Fabián Hernández", "04/03/2025"},
        {"Gloria Ibarra", ""},             {"Hugo Juárez", "05/03/2025"},  {"Irene Lozano", "03/03/2025"},
        {"Julián Morales", ""},            {"Karla Navarro", "06/03/2025"}, {"Leonardo Ortega", "05/03/2025"},
        {"Mónica Quintero", ""},           {"Nicolás Ramírez", "04/03/2025"},
    };
    long f = 5;
    for (const F& e : filas) {
        Fila(h, f, 2, {e.alumno, "2A", "Ensayo 3"});
        if (*e.entregada) h.Cells(f, 7).Value(Variant(std::string(e.entregada)));
        ++f;
    }
    h.Range("F20").Value(Variant(std::string("Tareas entregadas:")));
    h.Range("B4:G4").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
