// Scenario of item 4: sales per seller and region. K5 holds the general
// total as a typed figure (83,180); opening the item copies it into K6 and
// empties K5, so K6 starts with that figure.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario004(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Ventas");
    h.Range("B2").Value(Variant(std::string("Ventas del bimestre por región")));
    Fila(h, 4, 2, {"Vendedor", "Región", "Producto", "Ventas"});
    Fila(h, 5, 2, {"Laura Méndez", "Norte", "Impresoras", 12500});
    Fila(h, 6, 2, {"Jorge Salas", "Sur", "Monitores", 10250});
    Fila(h, 7, 2, {"Ana Torres", "Norte", "Monitores", 9870});
    Fila(h, 8, 2, {"Pedro Ruiz", "Centro", "Impresoras", 8930});
    Fila(h, 9, 2, {"Carmen Ibarra", "Norte", "Escáneres", 11338});
    Fila(h, 10, 2, {"Luis Herrera", "Sur", "Escáneres", 9412});
    Fila(h, 11, 2, {"Sofía Gómez", "Norte", "Impresoras", 12000});
    Fila(h, 12, 2, {"Tomás Morales", "Centro", "Monitores", 8880});
    h.Range("J6").Value(Variant(std::string("Total región Norte:")));
    h.Range("K5").Value(Variant(83180.0));
    h.Range("B4:E4").Font().Bold(true);
    h.Range("E5:E12").NumberFormat("$#,##0");
    h.Range("K5:K6").NumberFormat("$#,##0");
}

}  // namespace tervoxa::escenarios
