// Scenario of item 63: a quarterly budget that several people are to edit at
// the same time once the workbook is shared.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// The budget both sharing items start from.
void PresupuestoCompartido(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Presupuesto");
    h.Range("A1").Value(Variant(std::string("Presupuesto trimestral por área")));
    Fila(h, 3, 1, {"Área", "Enero", "Febrero", "Marzo", "Total"});
    Fila(h, 4, 1, {"Administración", 48000, 46500, 47200, "=SUM(B4:D4)"});
    Fila(h, 5, 1, {"Mercadotecnia", 35500, 41200, 39800, "=SUM(B5:D5)"});
    Fila(h, 6, 1, {"Operaciones", 72300, 70900, 74100, "=SUM(B6:D6)"});
    Fila(h, 7, 1, {"Recursos Humanos", 29800, 30100, 29950, "=SUM(B7:D7)"});
    Fila(h, 8, 1, {"Total", "=SUM(B4:B7)", "=SUM(C4:C7)", "=SUM(D4:D7)", "=SUM(E4:E7)"});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:E3").Font().Bold(true);
    h.Range("A8:E8").Font().Bold(true);
    h.Range("B4:E8").NumberFormat("#,##0.00");
}

void Escenario063(hoja::Workbook& libro) { PresupuestoCompartido(libro); }

}  // namespace tervoxa::escenarios
