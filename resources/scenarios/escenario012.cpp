// Scenario of item 12: the staff list of "EMPLEADOS" (A2:E27) with the
// department in its last column; OPERACIONES on rows 10 and 16 to 20.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Writes 25 employees to rows 3 to 27, with number, salary and most texts worked out from the loop
// index. Six chosen rows get the department OPERACIONES, and the others take turns through kOtros,
// which must not contain that name or the six would no longer be the only matches.
void Escenario012(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("EMPLEADOS");
    Fila(h, 1, 1, {"Relación de empleados"});
    Fila(h, 2, 1, {"NÚMERO", "NOMBRE", "PUESTO", "SUELDO", "DEPARTAMENTO"});
    static const char* const kNombres[] = {
        "ARCE MÉNDEZ LUIS",     "BRAVO SOTO ANA",      "CAMPOS RÍOS JORGE",   "DUARTE LEÓN MARTA",
        "ESTRADA PAZ RAÚL",     "FLORES VEGA SOFÍA",   "GALVÁN CRUZ TOMÁS",   "HIDALGO MORA IRENE",
        "IBARRA LUNA PABLO",    "JUÁREZ SOLÍS ELENA",  "LOZANO REY DIEGO",    "MONTES ROJAS LUCÍA",
        "NAVA PEÑA ANDRÉS",     "OCHOA GIL ROSA",      "PERALTA RUIZ HÉCTOR", "QUIROZ CANO NORA",
        "SALINAS VERA IVÁN",    "TAPIA LARA JULIA",    "URBINA MEZA MARIO",   "VALDÉS ORTA SILVIA",
        "ZAMORA POLO ÓSCAR",    "AGUIRRE SAAVEDRA TERESA", "BARRIOS TREJO VÍCTOR", "CORTÉS LIMA PAULA",
        "DÁVILA RUEDA CARMEN"};
    static const char* const kOtros[] = {"VENTAS", "SISTEMAS", "FINANZAS", "RECURSOS HUMANOS", "COMPRAS"};
    for (long i = 0; i < 25; ++i) {
        const long fila = 3 + i;
        const bool operaciones = fila == 10 || (fila >= 16 && fila <= 20);
        // The factor 5 shares no divisor with 9, so salaries run through nine different steps
        // before repeating: 8200, 10450, 8650 and so on, up to 11800. Row 10 (i = 7) gets OPERADOR
        // instead of ANALISTA.
        Fila(h, fila, 1,
             {2001 + i, kNombres[i], operaciones ? "OPERADOR" : (i % 2 ? "ANALISTA" : "AUXILIAR"),
              8200 + 450 * ((i * 5) % 9), operaciones ? "OPERACIONES" : kOtros[i % 5]});
    }
    h.Range("A2:E2").Font().Bold(true);
    h.Range("D3:D27").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
