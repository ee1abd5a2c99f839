// Scenario of item 42: a group's grades with the three partial exams in
// D:F between the group and the average; no column hidden.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario042(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Calificaciones");
    Fila(h, 1, 1, {"Matrícula", "Alumno", "Grupo", "Parcial 1", "Parcial 2", "Parcial 3", "Promedio", "Estatus"});
    Fila(h, 2, 1, {"A-1021", "Andrea Castillo", "3B", 8.5, 9, 7.5, "=AVERAGE(D2:F2)", "Aprobado"});
    Fila(h, 3, 1, {"A-1022", "Bruno Delgado", "3B", 6, 5.5, 7, "=AVERAGE(D3:F3)", "Aprobado"});
    Fila(h, 4, 1, {"A-1023", "Camila Espinoza", "3B", 9.5, 10, 9, "=AVERAGE(D4:F4)", "Aprobado"});
    Fila(h, 5, 1, {"A-1024", "Diego Fuentes", "3B", 5, 4.5, 6, "=AVERAGE(D5:F5)", "Reprobado"});
    Fila(h, 6, 1, {"A-1025", "Elisa Gómez", "3B", 7, 8, 8.5, "=AVERAGE(D6:F6)", "Aprobado"});
    Fila(h, 7, 1, {"A-1026", "Fabián Hernández", "3B", 8, 7.5, 9, "=AVERAGE(D7:F7)", "Aprobado"});
    Fila(h, 8, 1, {"A-1027", "Gloria Ibarra", "3B", 4, 6, 5, "=AVERAGE(D8:F8)", "Reprobado"});
    h.Range("A1:H1").Font().Bold(true);
    h.Range("G2:G8").NumberFormat("0.00");
}

}  // namespace tervoxa::escenarios
