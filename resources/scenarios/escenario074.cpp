// Scenario of item 74: a price list whose file carries six custom document
// properties, which the candidate removes.
#include "office/sheet/propiedades.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Writes a small price list on the first sheet and then attaches six custom properties to the
// workbook itself. The two parts are independent: no cell refers to a property, so removing the
// properties leaves the list as it is.
void Escenario074(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Precios");
    h.Range("A1").Value(Variant(std::string("Lista de precios de mayoreo")));
    Fila(h, 3, 1, {"Clave", "Artículo", "Unidad", "Precio"});
    Fila(h, 4, 1, {"PA-101", "Papel bond carta", "Caja", 845.5});
    Fila(h, 5, 1, {"PA-102", "Papel bond oficio", "Caja", 912});
    Fila(h, 6, 1, {"FO-210", "Folder tamaño carta", "Paquete", 189.9});
    Fila(h, 7, 1, {"BO-330", "Bolígrafo azul", "Caja", 96});
    Fila(h, 8, 1, {"CL-415", "Clip niquelado", "Caja", 24.5});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:D3").Font().Bold(true);
    // Covers exactly the five articles, so 845.5 shows as 845.50; a further row needs a wider
    // range.
    h.Range("D4:D8").NumberFormat("#,##0.00");
    hoja::AgregaPropiedadPersonalizada(libro, "Departamento", Variant("Ventas de mayoreo"));
    hoja::AgregaPropiedadPersonalizada(libro, "Revisado por", Variant("Gilberto Arce"));
    hoja::AgregaPropiedadPersonalizada(libro, "Cliente", Variant("Distribuidora del Bajío"));
    // From here on the values are a long, a bool and a double, where the first three are text.
    hoja::AgregaPropiedadPersonalizada(libro, "Número de lista", Variant(27L));
    hoja::AgregaPropiedadPersonalizada(libro, "Vigente", Variant(true));
    hoja::AgregaPropiedadPersonalizada(libro, "Descuento máximo", Variant(0.12));
}

}  // namespace tervoxa::escenarios
