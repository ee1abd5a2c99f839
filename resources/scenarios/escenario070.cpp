// Scenario of item 70: the employee list of sheet EMPLEADOS (A1:E27) with
// four employees entered twice; the repeated rows are to go. The hidden
// sheets SR and CORR hold the list as delivered and without the repeats.
#include <vector>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
// Builds three sheets from one static list, so that the block to work on and its two hidden copies
// cannot drift apart. A single writer puts the list on a sheet, and its flag decides whether the
// rows marked as repeats are left out. EMPLEADOS and SR receive all 26 rows, while CORR receives
// the 22 that remain without the four repeats.
struct Empleado {
    const char* apellido;
    const char* nombre;
    const char* departamento;
    const char* puesto;
    long sueldo;
};

// The list as delivered: rows 2..27; `repetido` marks the second entry of an
// employee.
struct Renglon {
    Empleado e;
    // Set by hand in the list; nothing compares the rows, so a new duplicate left at false would
    // also stay on CORR.
    bool repetido;
};

const std::vector<Renglon>& Lista() {
    // The four employees entered twice are named objects, so both entries match in every field.
    static const Empleado gonel{"Goñel", "Patricia", "Ventas", "Ejecutiva", 18500};
    static const Empleado zurbeta{"Zurbeta", "Arturo", "Sistemas", "Analista", 22300};
    static const Empleado tarvez{"Tárvez", "Lorena", "Contabilidad", "Auxiliar", 14800};
    static const Empleado gorfon{"Gorfón", "Ismael", "Almacén", "Supervisor", 16900};
    // The order here is the row order on the sheet: the first entry lands in row 2, and gonel
    // falls in rows 4 and 9.
    static const std::vector<Renglon> l = {
        {{"Alcántara", "Rebeca", "Ventas", "Gerente", 35200}, false},
        {{"Bermúdez", "Samuel", "Compras", "Comprador", 17400}, false},
        {gonel, false},
        {{"Cisneros", "Valeria", "Sistemas", "Programadora", 21900}, false},
        {{"Delgado", "Fermín", "Almacén", "Almacenista", 11800}, false},
        {zurbeta, false},
        {{"Esparza", "Julia", "Contabilidad", "Contadora", 24600}, false},
        {gonel, true},
        {{"Fajardo", "Rodrigo", "Ventas", "Ejecutivo", 18200}, false},
        {tarvez, false},
        {{"Galindo", "Noemí", "Recursos Humanos", "Reclutadora", 16300}, false},
        {{"Hinojosa", "Marco", "Sistemas", "Soporte", 15700}, false},
        {zurbeta, true},
        {gorfon, false},
        {{"Ibáñez", "Carmen", "Compras", "Gerente", 31800}, false},
        {{"Jaramillo", "Tadeo", "Ventas", "Ejecutivo", 17900}, false},
        {tarvez, true},
        {{"Ledesma", "Olga", "Recursos Humanos", "Gerente", 33100}, false},
        {{"Maldonado", "César", "Almacén", "Chofer", 10900}, false},
        {{"Nájera", "Paula", "Contabilidad", "Auxiliar", 14500}, false},
        {{"Orozco", "Héctor", "Sistemas", "Gerente", 38400}, false},
        {gorfon, true},
        {{"Peralta", "Inés", "Ventas", "Ejecutiva", 18700}, false},
        {{"Quintero", "Raúl", "Compras", "Comprador", 17100}, false},
        {{"Salazar", "Diana", "Recursos Humanos", "Auxiliar", 13600}, false},
        {{"Treviño", "Gabriel", "Almacén", "Almacenista", 12200}, false},
    };
    return l;
}

void Escribe(hoja::Worksheet& h, bool sinRepetidos) {
    Fila(h, 1, 1, {"Apellido", "Nombre", "Departamento", "Puesto", "Sueldo"});
    long fila = 2;
    for (const auto& r : Lista()) {
        // The row number advances only when a row is written, so a skipped repeat leaves no gap:
        // Fajardo is in row 10 of the full list and in row 9 without repeats.
        if (sinRepetidos && r.repetido) continue;
        Fila(h, fila++, 1, {r.e.apellido, r.e.nombre, r.e.departamento, r.e.puesto, r.e.sueldo});
    }
    h.Range("A1:E1").Font().Bold(true);
}
}  // namespace

void Escenario070(hoja::Workbook& libro) {
    hoja::Worksheet& empleados = libro.Sheets().Item(1);
    empleados.Name("EMPLEADOS");
    Escribe(empleados, false);
    hoja::Worksheet& corr = libro.Sheets().Add(nullptr, &empleados);
    corr.Name("CORR");
    Escribe(corr, true);
    hoja::Worksheet& sr = libro.Sheets().Add(nullptr, &corr);
    sr.Name("SR");
    Escribe(sr, false);
    corr.Visible(false);
    sr.Visible(false);
    // Leaves the workbook on the sheet of the three that stays visible.
    empleados.Activate();
}

}  // namespace tervoxa::escenarios
