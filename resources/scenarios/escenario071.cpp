// Scenario of item 71: the grades of a group as the table Tabla1 (A3:F18)
// on the sheet "Calificaciones", with banded rows. The engine gives the
// table its style when it opens the scenario.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario071(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Calificaciones");
    Fila(h, 1, 1, {"Calificaciones del grupo 3B"});
    Fila(h, 3, 1, {"Matrícula", "Alumno", "Parcial 1", "Parcial 2", "Parcial 3", "Promedio"});
    static const char* const kAlumnos[] = {"Adriana Beltrán", "Bruno Cáceres",  "Camila Duarte",  "Damián Escalante",
                                           "Elisa Ferrer",    "Fabián Guzmán",  "Gloria Hinojosa", "Hugo Iturbe",
                                           "Inés Jaramillo",  "Joel Landa",     "Karla Macías",   "Leonel Nájera",
                                           "Mariana Olvera",  "Néstor Pacheco", "Olivia Quiroga"};
    for (long i = 0; i < 15; ++i) {
        const long f = 4 + i;
        const std::string fila = std::to_string(f);
        Fila(h, f, 1,
             {"A" + std::to_string(2301 + i), kAlumnos[i], 6 + (i * 3) % 5, 5 + (i * 7) % 6, 7 + (i * 2) % 4,
              "=ROUND(AVERAGE(C" + fila + ":E" + fila + "),1)"});
    }
    h.Range("A1").Font().Bold(true);
    h.ListObjects().Add(h.Range("A3:F18"), "Tabla1");
}

}  // namespace tervoxa::escenarios
