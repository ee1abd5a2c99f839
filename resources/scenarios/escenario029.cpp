// Scenario of item 29: a stock list whose columns D to J (rows 6 to 32)
// still have the General format, and a date in H2, centred.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Builds a 27-row stock list in which price (E) and the amount to restock (J) are formulas over
// the cells of their own row. Only the date in H2 gets a number format here.
void Escenario029(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Inventario");
    Fila(h, 1, 1, {"Inventario de ferretería"});
    Fila(h, 2, 7, {"Fecha:"});
    h.Range("H2").Value(Variant::Fecha(46027));  // 5 January 2026
    h.Range("H2").NumberFormat("dd/mm/yyyy");
    h.Range("H2").HorizontalAlignment(hoja::xlCenter);
    Fila(h, 5, 1,
         {"CLAVE", "PRODUCTO", "UNIDAD", "COSTO", "PRECIO", "PORCENTAJE", "MÁXIMO", "EXISTENCIA", "REORDEN",
          "SURTIR"});
    static const char* const kProductos[] = {
        "Martillo de uña",  "Desarmador plano", "Desarmador de cruz", "Pinzas de electricista", "Llave inglesa",
        "Cinta métrica",    "Nivel de burbuja", "Serrucho",           "Taladro eléctrico",      "Brocas para metal",
        "Tornillos 1/2\"",   "Clavos 2\"",        "Taquetes",           "Lija de agua",           "Brocha 2\"",
        "Rodillo",          "Thinner",          "Pegamento blanco",   "Silicón",                "Cinta de aislar",
        "Foco ahorrador",   "Contacto doble",   "Apagador",           "Cable calibre 12",       "Candado",
        "Bisagra",          "Cerradura"};
    for (long i = 0; i < 27; ++i) {
        const long fila = 6 + i;
        const double costo = 18.5 + 13.25 * ((i * 7) % 17);
        const std::string f = std::to_string(fila);
        // E is cost plus margin; J is the cost of filling up to the maximum once stock is below
        // the reorder point. Row 6 gives 18.5 * 1.25 = 23.125 and (120 - 35) * 18.5 = 1572.5. Row
        // 31 has a stock of exactly 40, and since the test is strict its J is 0.
        Fila(h, fila, 1,
             {"F-" + std::to_string(301 + i), kProductos[i], i % 4 ? "Pieza" : "Caja", costo, "=D" + f + "*(1+F" + f + ")",
              0.25 + 0.05 * (i % 5), 120 + 10 * (i % 6), 35 + (i * 11) % 90, 40, "=IF(H" + f + "<I" + f + ",(G" + f +
              "-H" + f + ")*D" + f + ",0)"});
    }
    h.Range("A5:J5").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
