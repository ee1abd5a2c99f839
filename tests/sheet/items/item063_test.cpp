/*
 * Tests that item 63 gives the full score to a workbook shared through
 * prueba_compartido::Comparte, whether its argument is 0 or 15, and reports an untouched workbook
 * as not solved.
 */
#include "sheet/items/compartido_prueba.hpp"

namespace {

using namespace prueba_hoja;

class Item063 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item063, Califica) { Comprueba(63, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item063,
                         ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                                           Caso{"compartido", prueba_compartido::Comparte(0), 1, {""}},
                                           Caso{"compartido_con_intervalo", prueba_compartido::Comparte(15), 1, {""}}),
                         NombreCaso);

}  // namespace
