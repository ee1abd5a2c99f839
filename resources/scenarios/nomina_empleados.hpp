#pragma once
// The employee list shared by the sorting scenarios (header only: the build
// compiles the builder files of this folder by name).
#include <string>
#include <string_view>

#include "office/sheet/modelo.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

struct Empleado {
    const char* apellidos;
    const char* nombres;
    const char* departamento;
    const char* puesto;
    double sueldo;
    double bono;
};

// Within each position the surnames follow the order of the departments;
// surnames, names, salaries and bonuses are all different.
inline constexpr Empleado kNomina[] = {
    {"Aguilar Ríos", "Marta", "Compras", "Analista", 18500, 1350},
    {"Bravo Solís", "Jorge", "Compras", "Asistente", 12400, 900},
    {"Fuentes Lara", "Elena", "Compras", "Gerente", 35200, 2800},
    {"Castro Pineda", "Raúl", "Compras", "Supervisor", 24100, 3100},
    {"Espinoza Vela", "Patricia", "Finanzas", "Analista", 19300, 1150},
    {"Herrera Nieto", "Luis", "Finanzas", "Asistente", 12900, 1700},
    {"Gómez Mora", "Sofía", "Finanzas", "Gerente", 38700, 2450},
    {"Delgado Ochoa", "Andrés", "Finanzas", "Supervisor", 25600, 1980},
    {"Lozano Trejo", "Ricardo", "Producción", "Analista", 17800, 2200},
    {"Juárez Campos", "Lucía", "Producción", "Asistente", 11800, 760},
    {"Morales Fonseca", "Tomás", "Producción", "Gerente", 36900, 4050},
    {"Ibarra Salas", "Carmen", "Producción", "Supervisor", 26300, 1420},
    {"Ramírez Luna", "Daniel", "Sistemas", "Analista", 21400, 3600},
    {"Navarro Gil", "Verónica", "Sistemas", "Asistente", 13300, 1060},
    {"Quintero Paz", "Héctor", "Sistemas", "Gerente", 41200, 2650},
    {"Ortega Ruiz", "Isabel", "Sistemas", "Supervisor", 27800, 870},
    {"Valdez Cruz", "Fernando", "Ventas", "Analista", 20100, 3300},
    {"Salinas Mejía", "Octavio", "Ventas", "Supervisor", 25100, 1610},
    {"Toledo Vega", "Gabriela", "Ventas", "Asistente", 12100, 1890},
    {"Uribe León", "Alberto", "Ventas", "Asistente", 13700, 1230},
    {"Zamora Ríos", "Beatriz", "Ventas", "Gerente", 39500, 2980},
};

// Writes a title in B2, the header Apellidos, Nombres, Departamento, Puesto,
// Sueldo, Bono in B3:G3 and the first `filas` employees in rows 4 on, then
// sorts them with the sheet's own sort by column `columnaOrden` (4 = D) and
// surname, so the list is stored as the editor would have sorted it.
inline void EscribeNomina(hoja::Worksheet& h, std::string_view titulo, long filas, long columnaOrden) {
    h.Range("B2").Value(Variant(std::string(titulo)));
    Fila(h, 3, 2, {"Apellidos", "Nombres", "Departamento", "Puesto", "Sueldo", "Bono"});
    for (long i = 0; i < filas; ++i) {
        const Empleado& e = kNomina[i];
        Fila(h, 4 + i, 2, {e.apellidos, e.nombres, e.departamento, e.puesto, e.sueldo, e.bono});
    }
    const std::string ultima = std::to_string(3 + filas);
    const std::string columna(1, static_cast<char>('A' + columnaOrden - 1));
    hoja::Sort s = h.Sort();
    s.SortFields().Clear();
    s.SortFields().Add(h.Range(columna + "4:" + columna + ultima), hoja::xlSortOnValues, hoja::xlAscending);
    if (columnaOrden != 2) s.SortFields().Add(h.Range("B4:B" + ultima), hoja::xlSortOnValues, hoja::xlAscending);
    s.SetRange(h.Range("B3:G" + ultima));
    s.Header(hoja::xlYes);
    s.MatchCase(false);
    s.Orientation(hoja::xlTopToBottom);
    s.Apply();
    s.SortFields().Clear();
    h.Range("B3:G3").Font().Bold(true);
    h.Range("F4:G" + ultima).NumberFormat("#,##0.00");
    h.Range("B2").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
