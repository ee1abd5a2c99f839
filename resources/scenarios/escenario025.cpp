// Scenario of item 25: the payroll with three employees of the Desarrollo
// department, to be moved to Investigación with a replace-all.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Fills a payroll of 27 rows and then adds a second sheet with departments and the people in
// charge. Desarrollo stands at indexes 2, 9 and 19 of deptos, so it appears in D4, D11 and D21 and
// in no other cell. The closing Select makes the payroll the selected sheet again after the second
// one was added.
void Escenario025(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Nomina");
    Fila(h, 1, 1, {"No.", "Empleado", "Puesto", "Departamento", "Sueldo"});
    const char* deptos[] = {"Ventas",    "Finanzas", "Desarrollo", "Compras",  "Ventas",   "Sistemas", "Finanzas",
                            "Recursos humanos", "Ventas", "Desarrollo", "Compras", "Sistemas", "Finanzas", "Ventas",
                            "Compras",   "Recursos humanos", "Sistemas", "Ventas", "Finanzas", "Desarrollo", "Compras",
                            "Ventas",    "Sistemas", "Finanzas", "Recursos humanos", "Ventas", "Compras"};
    const char* puestos[] = {"Analista", "Auxiliar", "Coordinador", "Jefe de área", "Asistente"};
    for (int i = 0; i < 27; ++i) {
        const long f = 2 + i;
        // The remainder keeps salaries from 9500 to below 25500: index 11 gives 24625, and index
        // 12 wraps round to 10000.
        Fila(h, f, 1, {i + 1, "Empleado " + std::to_string(i + 1), puestos[i % 5], deptos[i], 9500 + (i * 1375) % 16000});
    }
    h.Range("A1:E1").Font().Bold(true);
    h.Range("E2:E28").NumberFormat("#,##0.00");
    libro.Sheets().Add(nullptr, &h).Name("Departamentos");
    hoja::Worksheet& d = libro.Sheets().Item("Departamentos");
    Fila(d, 1, 1, {"Departamento", "Responsable"});
    Fila(d, 2, 1, {"Investigación", "Dra. Carmen Solís"});
    Fila(d, 3, 1, {"Ventas", "Lic. Héctor Lara"});
    h.Select();
}

}  // namespace tervoxa::escenarios
