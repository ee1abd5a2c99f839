// Scenario of item 8: the staff list that the candidate files in a folder of
// its own as an Excel 5.0/95 workbook.
#include "scenarios/nomina_empleados.hpp"

namespace tervoxa::escenarios {

void Escenario008(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Empleados");
    h.Range("A1").Value(Variant(std::string("Control de empleados")));
    Fila(h, 3, 1, {"Apellidos", "Nombre", "Departamento", "Puesto", "Sueldo"});
    long f = 4;
    for (const Empleado& e : kNomina) {
        Fila(h, f, 1, {e.apellidos, e.nombres, e.departamento, e.puesto, e.sueldo});
        ++f;
    }
    h.Range("A1").Font().Bold(true);
    h.Range("A3:E3").Font().Bold(true);
    h.Range("E4:E" + std::to_string(f - 1)).NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
