// Scenario of item 32: a supplier price sheet with comments on H4, B5 and
// H5 (the last one outdated) and none on B6.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario032(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Proveedores");
    Fila(h, 1, 1, {"Compras a proveedores"});
    Fila(h, 3, 1, {"Clave", "Proveedor", "Artículo", "Cantidad", "Precio (USD)", "Importe (USD)", "Tipo de cambio",
                   "Importe (MXN)"});
    Fila(h, 4, 1, {"C-01", "Grupo Lerdana", "Tóner láser", 12, 84.5, "=D4*E4", 18.45, "=F4*G4"});
    Fila(h, 5, 1, {"C-02", "Distribuidora Anzures", "Papel bond", 40, 6.2, "=D5*E5", 18.45, "=F5*G5"});
    Fila(h, 6, 1, {"C-03", "Comercial Trevedo", "Engrapadoras", 15, 9.75, "=D6*E6", 18.45, "=F6*G6"});
    Fila(h, 7, 1, {"C-04", "Suministros Oralia", "Carpetas", 60, 2.4, "=D7*E7", 18.45, "=F7*G7"});
    h.Range("A3:H3").Font().Bold(true);
    h.Range("E4:H7").NumberFormat("#,##0.00");
    h.Range("H4").AddComment("Coordinación:\nActualizar usando la página del Diario Oficial de la Federación");
    h.Range("B5").AddComment("Coordinación:\nHacer descuento por fecha de vencimiento");
    h.Range("H5").AddComment("Coordinación:\nActualizar usando como referencia el Banco Banamex");
}

}  // namespace tervoxa::escenarios
