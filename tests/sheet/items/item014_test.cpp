/*
 * Checks item 14, which wants the maximum of column F in E26 of Sucursales, and tells wrong
 * entries apart as no formula, another function or a wrong range.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(14, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Sucursales").Range("E26").Formula("=MAX(F4:F24)");
});

class Item014 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item014, Califica) { Comprueba(14, GetParam()); }

// A range down to F25 is accepted as well as one to F24, and lower case does not matter. F4:F20
// stops short and is quoted in the message.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item014,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcta", Teclea("E26", "=MAX(F4:F24)"), 1, {""}},
        Caso{"hasta_f25_minusculas", Teclea("E26", "=max(f4:f25)"), 1, {""}},
        Caso{"constante", Teclea("E26", "248300"), 0, {"La celda E26 no contiene una formula"}},
        Caso{"otra_funcion", Teclea("E26", "=SUM(F4:F24)"), 0, {"No utilizó la función MAX()."}},
        Caso{"rango_corto", Teclea("E26", "=MAX(F4:F20)"), 0,
             {"El rango de celdas (F4:F20) incluido en la formula no es correcto"}},
        // Begins with =MAX and ends with an accepted range: the row reads
        // right while the score stays 0.
        Caso{"maxa", Teclea("E26", "=MAXA(F4:F24)"), 0, {""}}),
    NombreCaso);

}  // namespace
