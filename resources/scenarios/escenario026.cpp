// Scenario of item 26: bonuses (F) and food vouchers (G) of "EMPLEADOS";
// several cells hold 500, every cell black and not bold.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Writes 20 employees to rows 4 to 23, joining name, bonus and voucher arrays by index while
// department, position and salary follow from the index. The bold format goes to the header row
// alone.
void Escenario026(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("EMPLEADOS");
    Fila(h, 1, 1, {"Prestaciones del personal"});
    Fila(h, 3, 1, {"NÚMERO", "NOMBRE", "DEPARTAMENTO", "PUESTO", "SUELDO", "BONO", "VALES"});
    static const char* const kNombres[] = {
        "Luis Arce",     "Ana Bravo",    "Jorge Campos",  "Marta Duarte", "Raúl Estrada", "Sofía Flores",
        "Tomás Galván",  "Irene Hidalgo", "Pablo Ibarra", "Elena Juárez", "Diego Lozano", "Lucía Montes",
        "Andrés Nava",   "Rosa Ochoa",   "Héctor Peralta", "Nora Quiroz", "Iván Salinas", "Julia Tapia",
        "Mario Urbina",  "Silvia Valdés"};
    static const char* const kDeptos[] = {"Ventas", "Sistemas", "Finanzas", "Operaciones"};
    static const long kBonos[] = {650, 820, 450, 300, 720, 980, 400, 500, 350, 275,
                                  610, 480, 520, 390, 1100, 700, 850, 300, 940, 425};
    // Together with the single 500 in kBonos (F11), these give six cells to find: G4, G6, G13, G18
    // and G22 hold the others. Values such as 480 and 520 lie close by without matching, and no
    // salary equals 500 or contains those digits.
    static const long kVales[] = {500, 350, 500, 450, 600, 300, 250, 380, 420, 500,
                                  550, 320, 480, 360, 500, 410, 340, 520, 500, 300};
    for (long i = 0; i < 20; ++i) {
        Fila(h, 4 + i, 1,
             {3001 + i, kNombres[i], kDeptos[i % 4], i % 3 ? "Analista" : "Supervisor", 9000 + 650 * (i % 7),
              kBonos[i], kVales[i]});
    }
    h.Range("A3:G3").Font().Bold(true);
    h.Range("E4:E23").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
