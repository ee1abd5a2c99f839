// Scenario of item 57: a payroll on sheet "Nómina" whose totals are
// formulas, to be shown as formulas in the window.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario057(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Nómina");
    Fila(h, 1, 1, {"Empleado", "Días", "Salario diario", "Bono", "Total"});
    Fila(h, 2, 1, {"Andrea Lozano", 15, 420, 850, "=B2*C2+D2"});
    Fila(h, 3, 1, {"Bruno Cervantes", 15, 385, 600, "=B3*C3+D3"});
    Fila(h, 4, 1, {"Carla Ibarra", 14, 450, 0, "=B4*C4+D4"});
    Fila(h, 5, 1, {"Diego Montaño", 15, 510, 1200, "=B5*C5+D5"});
    Fila(h, 6, 1, {"Elena Quiroga", 13, 395, 300, "=B6*C6+D6"});
    Fila(h, 7, 1, {"Total", Variant(), Variant(), "=SUM(D2:D6)", "=SUM(E2:E6)"});
    h.Range("A1:E1").Font().Bold(true);
    h.Range("A7:E7").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
