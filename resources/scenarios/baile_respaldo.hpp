#pragma once
// The two-sheet workbook of the sheet-name and tab-colour scenarios: dance
// courses on "Baile" and the students' grades on "Respaldo" (header only:
// the build compiles the builder files of this folder by name).
#include "office/sheet/modelo.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

inline void EscribeBaileRespaldo(hoja::Workbook& libro) {
    hoja::Worksheet& b = libro.Sheets().Item(1);
    b.Name("Baile");
    Fila(b, 1, 1, {"Curso", "Horario", "Instructor", "Cupo"});
    Fila(b, 2, 1, {"Salsa", "Lunes 18:00", "Karla Robles", 20});
    Fila(b, 3, 1, {"Danzón", "Martes 17:00", "Ernesto Vidal", 16});
    Fila(b, 4, 1, {"Tango", "Miércoles 19:00", "Lorena Paz", 12});
    Fila(b, 5, 1, {"Bachata", "Jueves 18:30", "Karla Robles", 18});
    Fila(b, 6, 1, {"Flamenco", "Viernes 17:30", "Inés Gallardo", 14});
    b.Range("A1:D1").Font().Bold(true);

    hoja::Worksheet& r = libro.Sheets().Add(nullptr, &b);
    r.Name("Respaldo");
    Fila(r, 1, 1, {"Alumno", "Curso", "Calificación"});
    Fila(r, 2, 1, {"Diana Soto", "Salsa", 9.5});
    Fila(r, 3, 1, {"Mauricio Lara", "Tango", 8});
    Fila(r, 4, 1, {"Fernanda Ríos", "Danzón", 9});
    Fila(r, 5, 1, {"Gerardo Núñez", "Flamenco", 7.5});
    Fila(r, 6, 1, {"Alicia Mena", "Bachata", 10});
    r.Range("A1:C1").Font().Bold(true);
    b.Activate();
}

}  // namespace tervoxa::escenarios
