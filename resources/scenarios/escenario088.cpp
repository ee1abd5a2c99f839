// Scenario of item 88: the staff list of "EMPLEADOS" (A2:E27) with the
// department in its last column; RECURSOS HUMANOS on rows 10 and 16 to 20.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Rows 3 to 27 are computed from the index alone, so every build gives the same list. The loop
// bound of 25 must match the length of kNombres, and the header occupies row 2.
void Escenario088(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("EMPLEADOS");
    Fila(h, 1, 1, {"Relación de empleados"});
    Fila(h, 2, 1, {"NÚMERO", "NOMBRE", "PUESTO", "SUELDO", "DEPARTAMENTO"});
    static const char* const kNombres[] = {
        "AVILÉS RAMOS TERESA",  "BARRERA COTA SERGIO", "CHÁVEZ LIMÓN NATALIA", "DE LA O PRIETO LUIS",
        "ESPARZA MIER JULIÁN",  "FIERRO ANAYA PAOLA",  "GUERRA TOVAR ALEJANDRO", "HARO MUÑOZ VIVIANA",
        "INFANTE SOSA RUBÉN",   "JASSO VELA MIRIAM",   "LARIOS BAEZ ENRIQUE",  "MATA OCAMPO SILVIA",
        "NORIEGA PLATA ÁNGEL",  "OLMOS TERÁN GRACIELA", "PIÑA CASTRO ARTURO",  "QUINTANA RIVAS ELSA",
        "ROBLES ZÚÑIGA IGNACIO", "SOLANO MENA BERTHA", "TOSCANO ÁVILA RAMIRO", "URQUIDI LEÓN FLOR",
        "VEGA PORRAS GUSTAVO",  "ZAVALA ROSAS YOLANDA", "ARREOLA DÍAZ FERMÍN", "BONILLA CID MARISOL",
        "CERVANTES OJEDA HÉCTOR"};
    static const char* const kOtros[] = {"VENTAS", "SISTEMAS", "FINANZAS", "OPERACIONES", "COMPRAS"};
    for (long i = 0; i < 25; ++i) {
        const long fila = 3 + i;
        // The sheet row decides the department, so row 10 is i = 7 and rows 16 to 20 are i = 13 to
        // 17. These rows also get the post RECLUTADOR.
        const bool rh = fila == 10 || (fila >= 16 && fila <= 20);
        // Salaries run from 8900 to 11940 in steps of 380 and repeat after nine rows: i = 2 gives
        // 10 % 9 = 1, hence 9280.
        Fila(h, fila, 1,
             {4001 + i, kNombres[i], rh ? "RECLUTADOR" : (i % 2 ? "ANALISTA" : "AUXILIAR"),
              8900 + 380 * ((i * 5) % 9), rh ? "RECURSOS HUMANOS" : kOtros[i % 5]});
    }
    h.Range("A2:E2").Font().Bold(true);
    h.Range("D3:D27").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
