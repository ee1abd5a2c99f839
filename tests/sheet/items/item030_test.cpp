/*
 * Grades item 30, where the formulas in F6 and J6 of Inventario are judged separately for one
 * point each. Celdas builds the function that writes one or both cells, and Comprueba takes it
 * together with the expected total and two diagnoses, F6 first and J6 second. An empty diagnosis
 * stands for a right answer.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

constexpr const char* kF6 = "=(PRECIO-COSTO)/PRECIO";
// With EXISTENCIA 10, REORDEN 20 and MAXIMO 50 it gives 40; with EXISTENCIA 21 it gives 0.
constexpr const char* kJ6 = "=IF(EXISTENCIA<=REORDEN,MAXIMO-EXISTENCIA,0)";

const bool kSolucion = RegistraSolucion(30, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Inventario");
    h.Range("F6").Formula(kF6);
    h.Range("J6").Formula(kJ6);
});

// An empty argument leaves its cell as the scenario has it. The strings are captured by value
// because the returned function outlives this call.
std::function<void(BancoHoja&)> Celdas(std::string f6, std::string j6) {
    return [=](BancoHoja& b) {
        if (!f6.empty()) Escribe(b, "Inventario", "F6", f6);
        if (!j6.empty()) Escribe(b, "Inventario", "J6", j6);
    };
}

// Reported per cell, so an untouched workbook yields it twice.
const std::string kNR = "Reactivo NO resuelto";

class Item030 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item030, Califica) { Comprueba(30, GetParam()); }

// From "j6_constante" on, F6 is right and supplies the expected point, so the cases test J6 alone.
// They go through the parts of the IF: a constant, no IF, the test, the true value and the false
// value. Wrong true and false values are reported together, as in "verdadero_y_falso".
INSTANTIATE_TEST_SUITE_P(
    Casos, Item030,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {kNR, kNR}},
        Caso{"solo_f6", Celdas(kF6, ""), 1, {"", kNR}},
        Caso{"ambas", Celdas(kF6, kJ6), 2, {"", ""}},
        Caso{"maximo_con_acento", Celdas(kF6, "=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)"), 2, {"", ""}},
        Caso{"solo_j6", Celdas("", kJ6), 1, {kNR, ""}},
        Caso{"f6_constante", Celdas("0.35", ""), 0, {"La celda F6 no contiene una formula", kNR}},
        Caso{"f6_sin_nombres", Celdas("=(D6-E6)/D6", kJ6), 1,
             {"La formula en la celda F6 (=(D6-E6)/D6) no es correcta.", ""}},
        Caso{"j6_constante", Celdas(kF6, "315"), 1, {"", "La celda J6 no contiene una formula"}},
        Caso{"j6_sin_si", Celdas(kF6, "=MAXIMO-EXISTENCIA"), 1, {"", "No utilizó la función SI()."}},
        Caso{"criterio_sin_nombres", Celdas(kF6, "=IF(H6<=I6,MAXIMO-EXISTENCIA,0)"), 1,
             {"", "El criterio utilizado en la formula (H6<=I6) es correcto pero no contiene nombres de rangos."}},
        Caso{"prueba_erronea", Celdas(kF6, "=IF(EXISTENCIA>REORDEN,MAXIMO-EXISTENCIA,0)"), 1,
             {"", "La prueba lógica (EXISTENCIA>REORDEN) en la formula no es correcta."}},
        Caso{"verdadero_sin_nombres", Celdas(kF6, "=IF(EXISTENCIA<=REORDEN,H6-I6,0)"), 1,
             {"", "El valor SI_VERDADERO utilizado en la formula (H6-I6) es correcto pero no contiene nombres de "
                  "rangos."}},
        Caso{"falso_erroneo", Celdas(kF6, "=IF(EXISTENCIA<=REORDEN,MAXIMO-EXISTENCIA,1)"), 1,
             {"", "El valor SI_FALSO (1) no es correcto."}},
        Caso{"verdadero_y_falso", Celdas(kF6, "=IF(EXISTENCIA<=REORDEN,EXISTENCIA-MAXIMO,2)"), 1,
             {"", "El valor SI_VERDADERO (EXISTENCIA-MAXIMO) no es correcto. El valor SI_FALSO (2) no es correcto."}}),
    NombreCaso);

}  // namespace
