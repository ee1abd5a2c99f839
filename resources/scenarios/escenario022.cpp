// Scenario of item 22: scores of 25 students in D3:D27 and a summary block
// G12:G15 whose standard deviation (G15) is already there.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario022(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Calificaciones");
    Fila(h, 1, 1, {"Calificaciones del examen final"});
    Fila(h, 2, 1, {"Matrícula", "Alumno", "Grupo", "Calificación"});
    const double notas[] = {8.5, 7.0, 9.2, 6.4, 8.8, 5.9, 7.7, 9.5, 8.1, 6.8, 7.3, 9.0, 8.4,
                            5.5, 7.9, 8.6, 9.8, 6.1, 7.5, 8.0, 6.9, 9.3, 7.1, 8.2, 6.6};
    for (int i = 0; i < 25; ++i) {
        const long f = 3 + i;
        Fila(h, f, 1, {"M" + std::to_string(2400 + i), "Alumno " + std::to_string(i + 1), i % 2 ? "B" : "A", notas[i]});
    }
    Fila(h, 11, 6, {"Resumen"});
    Fila(h, 12, 6, {"Promedio"});
    Fila(h, 13, 6, {"Máxima"});
    Fila(h, 14, 6, {"Mínima"});
    Fila(h, 15, 6, {"Desviación estándar", "=STDEV(D3:D27)"});
    h.Range("A2:D2").Font().Bold(true);
    h.Range("G12:G15").NumberFormat("0.00");
}

}  // namespace tervoxa::escenarios
