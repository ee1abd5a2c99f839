// Scenario of item 69: a staff list in A1:G24 (header and 23 employees),
// already ordered by department (column D); salary in F, bonus in G. Four
// departments, so subtotals by department make four groups.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario069(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Personal");
    Fila(h, 1, 1, {"Clave", "Nombre", "Apellidos", "Departamento", "Puesto", "Sueldo", "Bono"});
    struct Grupo {
        const char* departamento;
        long personas;
    };
    static const Grupo kGrupos[] = {{"Compras", 5}, {"Finanzas", 6}, {"Sistemas", 7}, {"Ventas", 5}};
    static const char* const kNombres[] = {"Ana", "Luis", "Marta", "Raúl", "Sofía", "Jorge", "Elena", "Tomás",
                                           "Irene", "Pablo", "Carmen", "Diego"};
    static const char* const kApellidos[] = {"Beltrán Ruiz", "Cárdenas Paz", "Esquivel Mora", "Fonseca Gil",
                                             "Galván Soto", "Hidalgo Vera", "Ibarra Luna", "Juárez Rey",
                                             "Lozano Cruz", "Montes Díaz", "Nava Ríos"};
    static const char* const kPuestos[] = {"Analista", "Auxiliar", "Supervisor", "Gerente", "Asistente"};
    long fila = 2;
    for (const Grupo& g : kGrupos) {
        for (long i = 0; i < g.personas; ++i, ++fila) {
            const long k = fila - 2;
            Fila(h, fila, 1,
                 {"E" + std::to_string(501 + k), kNombres[k % 12], kApellidos[(k * 5) % 11], g.departamento,
                  kPuestos[(k * 3) % 5], 11000 + 650 * ((k * 7) % 17), 800 + 90 * ((k * 5) % 13)});
        }
    }
    h.Range("A1:G1").Font().Bold(true);
    h.Range("F2:G24").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
