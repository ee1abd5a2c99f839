// Scenario of item 11: the staff list on "Empleados" and their extensions on
// "Directorio"; neither sheet has a page header.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario011(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Empleados");
    Fila(h, 1, 1, {"Número", "Nombre", "Departamento", "Sueldo"});
    static const char* const kNombres[] = {"Ana Beltrán",  "Luis Cárdenas", "Marta Esquivel", "Raúl Fonseca",
                                           "Sofía Galván", "Jorge Hidalgo", "Elena Ibarra",   "Tomás Juárez"};
    static const char* const kDeptos[] = {"Ventas", "Compras", "Sistemas", "Finanzas"};
    for (long i = 0; i < 8; ++i) Fila(h, 2 + i, 1, {1001 + i, kNombres[i], kDeptos[i % 4], 11200 + 850 * i});
    h.Range("A1:D1").Font().Bold(true);

    hoja::Worksheet& d = libro.Sheets().Add(nullptr, &h);
    d.Name("Directorio");
    Fila(d, 1, 1, {"Nombre", "Extensión"});
    for (long i = 0; i < 8; ++i) Fila(d, 2 + i, 1, {kNombres[i], 2100 + 7 * i});
    d.Range("A1:B1").Font().Bold(true);
    h.Activate();
}

}  // namespace tervoxa::escenarios
