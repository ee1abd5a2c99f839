// Scenario of item 80: the payroll totals of two areas on the sheets
// "Desarrollo" and "Gerencia", to be added on the sheet "Nomina" (row 6,
// columns F and G left empty).
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
void Area(hoja::Worksheet& h, const char* titulo, double base, double horas) {
    Fila(h, 1, 1, {titulo});
    Fila(h, 3, 1, {"Clave", "Empleado", "Puesto", "Días", "Horas extra", "Sueldo", "Bono"});
    Fila(h, 4, 1, {"E-01", "Marta Aguilar", "Analista", 15, horas, base, base * 0.08});
    Fila(h, 5, 1, {"E-02", "Jorge Bravo", "Asistente", 15, horas / 2, base * 0.7, base * 0.05});
    Fila(h, 6, 1, {"Total", Variant(), Variant(), Variant(), Variant(), "=SUM(F4:F5)", "=SUM(G4:G5)"});
    h.Range("A3:G3").Font().Bold(true);
}
}  // namespace

void Escenario080(hoja::Workbook& libro) {
    hoja::Worksheet& nomina = libro.Sheets().Item(1);
    nomina.Name("Nomina");
    hoja::Sheets hojas = libro.Sheets();
    hoja::Worksheet& desarrollo = hojas.Add(nullptr, &hojas.Item(hojas.Count()));
    desarrollo.Name("Desarrollo");
    hoja::Worksheet& gerencia = hojas.Add(nullptr, &hojas.Item(hojas.Count()));
    gerencia.Name("Gerencia");
    Area(desarrollo, "Nómina quincenal del área de Desarrollo", 18400, 6);
    Area(gerencia, "Nómina quincenal del área de Gerencia", 32600, 2);
    Fila(nomina, 1, 1, {"Nómina quincenal consolidada"});
    Fila(nomina, 3, 1, {"Concepto", Variant(), Variant(), Variant(), Variant(), "Sueldo", "Bono"});
    Fila(nomina, 6, 1, {"Total de la empresa"});
    nomina.Range("A3:G3").Font().Bold(true);
    nomina.Activate();
}

}  // namespace tervoxa::escenarios
