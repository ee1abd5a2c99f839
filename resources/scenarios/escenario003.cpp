// Scenario of item 3: the staff list of the sheet "Empleados" (A2:E27),
// plain: header without bold or fill, body in Calibri, no table yet.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario003(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Empleados");
    Fila(h, 1, 1, {"Plantilla de personal"});
    Fila(h, 2, 1, {"Número", "Nombre", "Departamento", "Puesto", "Sueldo"});
    // The loop below indexes this list directly up to 24, so it must keep at least 25 names; the
    // two shorter lists are wrapped with % 5.
    static const char* const kNombres[] = {
        "Ana Beltrán",    "Luis Cárdenas", "Marta Esquivel", "Raúl Fonseca",  "Sofía Galván",
        "Jorge Hidalgo",  "Elena Ibarra",  "Tomás Juárez",   "Irene Lozano",  "Pablo Montes",
        "Carmen Nava",    "Diego Ochoa",   "Lucía Peralta",  "Andrés Quiroz", "Rosa Salinas",
        "Héctor Tapia",   "Nora Urbina",   "Iván Valdés",    "Julia Zamora",  "Mario Arce",
        "Silvia Bravo",   "Óscar Campos",  "Teresa Duarte",  "Víctor Estrada", "Paula Flores"};
    static const char* const kDeptos[] = {"Ventas", "Compras", "Operaciones", "Sistemas", "Finanzas"};
    static const char* const kPuestos[] = {"Analista", "Auxiliar", "Supervisor", "Gerente", "Asistente"};
    for (long i = 0; i < 25; ++i) {
        // The multipliers mix the columns while keeping the data the same on each run. For i = 3,
        // row 6 gets 1004, Raúl Fonseca, Sistemas, Asistente (9 % 5 = 4) and 9500 + 750 * 10 =
        // 17000, as 21 % 11 = 10.
        Fila(h, 3 + i, 1,
             {1001 + i, kNombres[i], kDeptos[i % 5], kPuestos[(i * 3) % 5], 9500 + 750 * ((i * 7) % 11)});
    }
    // Rows 3 to 27 are the 25 written above; change both together.
    h.Range("E3:E27").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
