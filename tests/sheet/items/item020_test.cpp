/*
 * Checks the grading of exercise 20, where the formula in E8 of Comisiones has to be corrected by
 * editing it in place. The cases combine right and wrong formulas with an optional change of
 * number format, which is taken as a sign that another method was used. Two mistakes give two
 * sentences in one diagnosis, the one about the formula first.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(20, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Comisiones").Range("E8").Formula("=D8/B8");
});

std::function<void(BancoHoja&)> E8(std::string f, std::string formato = {}) {
    return [f, formato](BancoHoja& b) {
        Escribe(b, "Comisiones", "E8", f);
        // An empty formato leaves the cell's number format alone. With 0.00% even the right
        // formula, =D8/B8, is expected to score 0.
        if (!formato.empty()) b.Hoja("Comisiones").Range("E8").NumberFormat(formato);
    };
}

class Item020 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item020, Califica) { Comprueba(20, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item020,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"sigue_en_error", E8("=D8/C8"), 0, {"Reactivo NO resuelto"}},
        Caso{"corregida", E8("=D8/B8"), 1, {""}},
        Caso{"corregida_con_formato", E8("=D8/B8", "0.00%"), 0,
             {"No utlizó el método de edición para corregir la fórmula."}},
        Caso{"formula_erronea", E8("=B8/D8"), 0, {"La fórmula de la celda E8 (B8/D8) no es correcta."}},
        Caso{"erronea_con_formato", E8("=B8/D8", "0.00%"), 0,
             {"La fórmula de la celda E8 (B8/D8) no es correcta. No utlizó el método de edición para corregir la "
              "fórmula."}}),
    NombreCaso);

}  // namespace
