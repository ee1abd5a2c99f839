// Scenario of item 65: the staff list of "EMPLEADOS" (first sheet, A2:E27)
// under an automatic filter without criteria. The employees on probation
// are written in red; everyone else keeps the automatic font colour.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario065(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("EMPLEADOS");
    Fila(h, 1, 1, {"Empleados (en rojo: periodo de prueba)"});
    Fila(h, 2, 1, {"NÚMERO", "NOMBRE", "DEPARTAMENTO", "PUESTO", "SUELDO"});
    static const char* const kNombres[] = {
        "ALBA RINCÓN MARIO",   "BERNAL ISLAS ROSA",   "CANO DÍAZ FELIPE",    "DOMÍNGUEZ RUBIO ANA",
        "ESCOBAR LUGO PEDRO",  "FARÍAS NÚÑEZ LAURA",  "GARZA PONCE EMILIO",  "HUERTA SANDOVAL EVA",
        "IRIARTE COSS JUAN",   "JIMÉNEZ ROA DORA",    "LEAL BECERRA HUGO",   "MEDINA URIBE CLARA",
        "NIETO ARMAS SAÚL",    "ORTIZ VARELA INÉS",   "PAREDES MOLINA RAÚL", "QUEZADA LIRA MÓNICA",
        "RENTERÍA SOTO LUIS",  "SERRANO PAZ OLGA",    "TREVIÑO GALLO JOSÉ",  "UGALDE MAYA RUTH",
        "VILLA CORONA ERNESTO", "YÁÑEZ OROZCO LILIA", "ZEPEDA LUNA CARLOS",  "ACOSTA VIDAL NORMA",
        "BELTRÁN ROCHA IVÁN"};
    static const char* const kDeptos[] = {"VENTAS", "SISTEMAS", "FINANZAS", "RECURSOS HUMANOS", "OPERACIONES"};
    static const char* const kPuestos[] = {"ANALISTA", "AUXILIAR", "SUPERVISOR", "GERENTE", "ASISTENTE"};
    for (long i = 0; i < 25; ++i) {
        Fila(h, 3 + i, 1, {3001 + i, kNombres[i], kDeptos[i % 5], kPuestos[(i * 2) % 5], 8700 + 420 * ((i * 4) % 9)});
    }
    h.Range("A2:E2").Font().Bold(true);
    h.Range("E3:E27").NumberFormat("#,##0.00");
    for (long fila : {5L, 9L, 14L, 21L, 26L}) h.Range("A" + std::to_string(fila) + ":E" + std::to_string(fila)).Font().Color(255);
    h.Range("A2:E27").AutoFilter();
}

}  // namespace tervoxa::escenarios
