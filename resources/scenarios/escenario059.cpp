// Scenario of item 59: a customer list of 59 rows (A2:I60) with a range
// name per column. NOMBRE reaches only row 30; the other eight names cover
// their whole column. By alphabetical order the names cover C, E, A, H, D,
// G, B, I and F.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario059(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Personal");
    Fila(h, 1, 1, {"Clave", "Nombre", "Apellido", "Departamento", "Ciudad", "Sueldo", "Fecha", "Correo", "Puesto"});
    static const char* const kNombres[] = {"Ana", "Luis", "Marta", "Raúl", "Sofía", "Jorge", "Elena", "Tomás",
                                           "Irene", "Pablo", "Carmen", "Diego", "Lucía"};
    static const char* const kApellidos[] = {"Beltrán", "Cárdenas", "Esquivel", "Fonseca", "Galván", "Hidalgo",
                                             "Ibarra", "Juárez", "Lozano", "Montes", "Nava"};
    static const char* const kDeptos[] = {"Ventas", "Compras", "Sistemas", "Finanzas", "Operaciones"};
    static const char* const kCiudades[] = {"Puebla", "Toluca", "Morelia", "Querétaro", "Oaxaca", "Mérida", "León"};
    static const char* const kPuestos[] = {"Analista", "Auxiliar", "Supervisor", "Gerente", "Asistente"};
    for (long i = 0; i < 59; ++i) {
        const std::string nombre = kNombres[i % 13];
        const std::string apellido = kApellidos[(i * 3) % 11];
        Fila(h, 2 + i, 1,
             {1001 + i, nombre, apellido, kDeptos[i % 5], kCiudades[(i * 2) % 7], 9000 + 250 * ((i * 7) % 23),
              45292 + 11 * i, "empleado" + std::to_string(1001 + i) + "@empresa.com", kPuestos[(i * 4) % 5]});
    }
    h.Range("A1:I1").Font().Bold(true);
    h.Range("F2:F60").NumberFormat("#,##0.00");
    h.Range("G2:G60").NumberFormat("dd/mm/yyyy");
    hoja::Names nombres = libro.Names();
    nombres.Add("CLAVE", "=Personal!$A$2:$A$60");
    nombres.Add("NOMBRE", "=Personal!$B$2:$B$30");
    nombres.Add("APELLIDO", "=Personal!$C$2:$C$60");
    nombres.Add("DEPARTAMENTO", "=Personal!$D$2:$D$60");
    nombres.Add("CIUDAD", "=Personal!$E$2:$E$60");
    nombres.Add("SUELDO", "=Personal!$F$2:$F$60");
    nombres.Add("FECHA", "=Personal!$G$2:$G$60");
    nombres.Add("CORREO", "=Personal!$H$2:$H$60");
    nombres.Add("PUESTO", "=Personal!$I$2:$I$60");
}

}  // namespace tervoxa::escenarios
