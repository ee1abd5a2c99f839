// Scenario of item 30: an inventory with range names for the price, cost,
// stock, reorder point and maximum of the first product (row 6).
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario030(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Inventario");
    Fila(h, 1, 1, {"Control de inventario"});
    Fila(h, 5, 1, {"Código", "Artículo", "Proveedor", "Precio", "Costo", "Margen", "Máximo", "Existencia", "Reorden",
                   "Pedido"});
    Fila(h, 6, 1, {"P-100", "Papel bond carta", "Papelera del Norte", 95, 61.75, Variant(), 400, 85, 120});
    Fila(h, 7, 1, {"P-101", "Carpetas tamaño oficio", "Papelera del Norte", 48, 30.5, Variant(), 250, 190, 80});
    h.Range("A5:J5").Font().Bold(true);
    libro.Names().Add("PRECIO", "=Inventario!$D$6");
    libro.Names().Add("COSTO", "=Inventario!$E$6");
    libro.Names().Add("MAXIMO", "=Inventario!$G$6");
    libro.Names().Add("EXISTENCIA", "=Inventario!$H$6");
    libro.Names().Add("REORDEN", "=Inventario!$I$6");
}

}  // namespace tervoxa::escenarios
