// Scenario of item 73: the staff table EMPLEADOS on the workbook's one sheet
// EMPLEADOS, kept in the old file format so that the compatibility checker
// has something to report.
#include "scenarios/nomina_empleados.hpp"

namespace tervoxa::escenarios {

void Escenario073(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("EMPLEADOS");
    Fila(h, 1, 1, {"Apellidos", "Nombre", "Departamento", "Puesto", "Sueldo", "Bono"});
    long f = 2;
    for (const Empleado& e : kNomina) {
        Fila(h, f, 1, {e.apellidos, e.nombres, e.departamento, e.puesto, e.sueldo, e.bono});
        ++f;
    }
    h.Range("E2:F" + std::to_string(f - 1)).NumberFormat("#,##0.00");
    h.ListObjects().Add(h.Range("A1:F" + std::to_string(f - 1)), "EMPLEADOS");
}

}  // namespace tervoxa::escenarios
