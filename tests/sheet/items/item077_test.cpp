/*
 * Checks the grading of item 77, where the formula in E5 of the sheet Pedido must become =D5/B5
 * while its number format stays as it was. The closure E5 writes the cell and can also change the
 * format, which the grader takes as a sign that the formula was not edited in place.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(77, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Pedido").Range("E5").Formula("=D5/B5");
});

std::function<void(BancoHoja&)> E5(std::string f, std::string formato = {}) {
    return [=](BancoHoja& b) {
        Escribe(b, "Pedido", "E5", f);
        if (!formato.empty()) b.Hoja("Pedido").Range("E5").NumberFormat(formato);
    };
}

class Item077 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item077, Califica) { Comprueba(77, GetParam()); }

// A right formula with a new format still scores 0, and two faults give two messages, the
// formula's first. =D5/C6 gets the verdict of an untouched item, unlike =D5/C5, which is named as
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item077,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"corregida", E5("=D5/B5"), 1, {""}},
        Caso{"otra_division", E5("=D5/C5"), 0, {"La fórmula de la celda E5 (D5/C5) no es correcta."}},
        Caso{"valor_escrito", E5("1550"), 0, {"La fórmula de la celda E5 (1550) no es correcta."}},
        Caso{"con_otro_formato", E5("=D5/B5", "#,##0.00"), 0,
             {"No utlizó el método de edición para corregir la fórmula."}},
        Caso{"ambas_faltas", E5("=D5/C5", "0.00"), 0,
             {"La fórmula de la celda E5 (D5/C5) no es correcta. No utlizó el método de edición para corregir la "
              "fórmula."}},
        Caso{"sigue_en_error", E5("=D5/C6"), 0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
