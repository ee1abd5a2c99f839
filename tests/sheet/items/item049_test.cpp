/*
 * Grades item 49, which is solved by hiding the formula bar: the untouched workbook scores 0 and
 * the hidden bar scores 1, through the same application property that the registered solution
 * sets.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(49, [](hoja::Application& app) { app.DisplayFormulaBar = false; });

class Item049 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item049, Califica) { Comprueba(49, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item049,
                         ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                                           Caso{"oculta", [](BancoHoja& b) { b.App().DisplayFormulaBar = false; }, 1,
                                                {""}}),
                         NombreCaso);

}  // namespace
