// Scenario of item 62: a loan calculator on one sheet (A1:H6); the amount and
// the term in H4:H5 (simple interest) are the only cells a user should change once the sheet
// is protected.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario062(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Préstamo");
    h.Range("A1").Value(Variant(std::string("Calculadora de préstamos personales")));
    Fila(h, 2, 1, {"Tasa anual", 0.18, "", "", "", "", "Datos del solicitante"});
    Fila(h, 3, 1, {"Tasa mensual", "=B2/12", "", "", "", "", "Concepto", "Valor"});
    Fila(h, 4, 1, {"Pago mensual", "=H4*(1+B3*H5)/H5", "", "", "", "", "Monto", 25000});
    Fila(h, 5, 1, {"Total a pagar", "=B4*H5", "", "", "", "", "Plazo (meses)", 12});
    Fila(h, 6, 1, {"Intereses", "=B5-H4", "", "", "", "", "Autorizado por", "Crédito Popular"});
    h.Range("A1").Font().Bold(true);
    h.Range("G3:H3").Font().Bold(true);
    h.Range("B2:B3").NumberFormat("0.00%");
    h.Range("B4:B6").NumberFormat("#,##0.00");
    h.Range("H4").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
