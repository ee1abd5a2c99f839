// Scenario of item 49: an attendance list; the task is about the window.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario049(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Asistencia");
    Fila(h, 1, 1, {"Nombre", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Total"});
    static const char* const kNombres[] = {"Adriana Cruz", "Bruno Téllez", "Cecilia Mora", "Damián Ortiz",
                                           "Estela Rangel"};
    for (long i = 0; i < 5; ++i) {
        const long f = 2 + i;
        // Tuesday is 0 when i is a multiple of 3 and Thursday is 0 when i is odd, so the totals
        // differ. For i = 3, row 5 holds 1, 0, 1, 0, 1 and its formula gives 3.
        Fila(h, f, 1, {kNombres[i], 1, (i % 3) ? 1 : 0, 1, (i % 2) ? 0 : 1, 1,
                       "=SUM(B" + std::to_string(f) + ":F" + std::to_string(f) + ")"});
    }
    h.Range("A1:G1").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
