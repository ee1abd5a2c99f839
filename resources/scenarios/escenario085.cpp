// Scenario of item 85: the grades of sheet "Evaluación" (column C) under a
// validation rule (whole numbers from 0 to 100); the cells C3, C6, C15 and
// C17 break the rule. Rows 4-5 and 12-14 (students on leave) are hidden,
// and the title, the header and row 16 are taller than the rest.
#include "office/sheet/operadores.hpp"
#include "office/sheet/validacion.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
void Alto(hoja::Worksheet& h, long fila, double puntos) {
    auto r = h.CrearFila(fila);
    r.remove_attribute("ht");
    r.remove_attribute("customHeight");
    r.append_attribute("ht") = puntos;
    r.append_attribute("customHeight") = "1";
}
}  // namespace

void Escenario085(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Evaluación");
    Fila(h, 1, 1, {"Evaluación final del curso"});
    Fila(h, 2, 1, {"Matrícula", "Alumno", "Calificación (0 a 100)"});
    const struct {
        const char* matricula;
        const char* nombre;
        double nota;
    } filas[] = {{"A-301", "Arriaga Solís Marta", 105}, {"A-302", "Bello Campos Luis", 88},
                 {"A-303", "Carrillo Díaz Ana", 92},    {"A-304", "Duarte Fierro Raúl", -5},
                 {"A-305", "Espinoza Gómez Eva", 76},   {"A-306", "Franco Haro Jaime", 81},
                 {"A-307", "Gallardo Islas Rita", 69},  {"A-308", "Herrera Jara Omar", 95},
                 {"A-309", "Iturbe Lozano Pía", 73},    {"A-310", "Jiménez Mena Saúl", 84},
                 {"A-311", "Kuri Nava Elsa", 90},       {"A-312", "Lara Ortega Iker", 58},
                 {"A-313", "Montes Pardo Noé", 120},    {"A-314", "Núñez Quiroga Ada", 77},
                 {"A-315", "Olvera Reyes Gael", 150}};
    for (long i = 0; i < 15; ++i) Fila(h, 3 + i, 1, {filas[i].matricula, filas[i].nombre, filas[i].nota});
    h.Range("A1").Font().Bold(true);
    h.Range("A2:C2").Font().Bold(true);
    h.Range("A2:C2").WrapText(true);
    h.Range("C3:C17").Validation().Add(hoja::xlValidateWholeNumber, hoja::xlValidAlertStop, hoja::xlBetween, "0",
                                       "100");
    // Row heights that put the invalid cells at 85.5, 100.5, 190.5 and
    // 265.5 points from the top.
    Alto(h, 1, 40.5);
    Alto(h, 2, 45);
    Alto(h, 16, 60);
    h.Rows("4:5").Hidden(true);
    h.Rows("12:14").Hidden(true);
}

}  // namespace tervoxa::escenarios
