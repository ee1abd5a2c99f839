// Scenario of item 10: the staff list B3:G24 (rows 4 to 24), nine of its
// employees in the department Ventas; K10 waits for the count.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Builds a staff table on the first sheet from a local array, one row per entry, with the header
// written first and the formats applied last. The table starts in column B, so the second value of
// each entry, the department, lands in column C. A count of Ventas over C4:C24 gives 9, and K10
// stays empty beside its label in J10.
void Escenario010(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Personal");
    h.Range("B2").Value(Variant(std::string("Plantilla de personal")));
    Fila(h, 3, 2, {"Empleado", "Departamento", "Puesto", "Ingreso", "Sueldo", "Turno"});
    // The members stand in the order of the header cells, because the entries below are filled by
    // position. Swapping two of the text members here would compile and put values under the wrong
    // heading.
    struct F {
        const char* n;
        const char* d;
        const char* p;
        double a;
        double s;
        const char* t;
    };
    const F filas[] = {
        {"Marta Aguilar", "Ventas", "Ejecutivo", 2015, 18500, "Matutino"},
        {"Jorge Bravo", "Compras", "Asistente", 2018, 12400, "Matutino"},
        {"Elena Fuentes", "Ventas", "Gerente", 2011, 35200, "Matutino"},
        {"Raúl Castro", "Sistemas", "Analista", 2019, 24100, "Vespertino"},
        {"Patricia Espinoza", "Ventas", "Ejecutivo", 2020, 19300, "Vespertino"},
        {"Luis Herrera", "Finanzas", "Asistente", 2017, 12900, "Matutino"},
        {"Sofía Gómez", "Finanzas", "Gerente", 2010, 38700, "Matutino"},
        {"Andrés Delgado", "Ventas", "Supervisor", 2016, 25600, "Vespertino"},
        {"Ricardo Lozano", "Compras", "Analista", 2021, 17800, "Matutino"},
        {"Lucía Juárez", "Ventas", "Asistente", 2022, 11800, "Vespertino"},
        {"Tomás Morales", "Sistemas", "Gerente", 2012, 36900, "Matutino"},
        {"Carmen Ibarra", "Ventas", "Ejecutivo", 2018, 26300, "Matutino"},
        {"Daniel Ramírez", "Sistemas", "Analista", 2020, 21400, "Vespertino"},
        {"Verónica Navarro", "Compras", "Asistente", 2019, 13300, "Matutino"},
        {"Héctor Quintero", "Ventas", "Ejecutivo", 2014, 41200, "Vespertino"},
        {"Isabel Ortega", "Finanzas", "Supervisor", 2013, 27800, "Matutino"},
        {"Fernando Valdez", "Ventas", "Ejecutivo", 2021, 20100, "Matutino"},
        {"Octavio Salinas", "Compras", "Supervisor", 2015, 25100, "Vespertino"},
        {"Gabriela Toledo", "Ventas", "Asistente", 2023, 12100, "Matutino"},
        {"Alberto Uribe", "Sistemas", "Asistente", 2022, 13700, "Vespertino"},
        {"Beatriz Zamora", "Finanzas", "Analista", 2016, 39500, "Matutino"},
    };
    long f = 4;
    // The 21 entries take rows 4 to 24 and leave f at 25. Adding or removing an entry moves the
    // last row, but the F4:F24 range below is fixed and must be changed with it.
    for (const F& e : filas) Fila(h, f++, 2, {e.n, e.d, e.p, e.a, e.s, e.t});
    h.Range("J10").Value(Variant(std::string("Empleados de Ventas:")));
    h.Range("B3:G3").Font().Bold(true);
    h.Range("F4:F24").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
