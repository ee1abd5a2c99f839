/*
 * Tests that item 64 accepts a shared workbook when the automatic update interval passed to
 * Comparte is 10 minutes. An interval of 15, or 0 for updating on save, scores zero and the
 * diagnosis quotes the interval found.
 */
#include "sheet/items/compartido_prueba.hpp"

namespace {

using namespace prueba_hoja;

class Item064 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item064, Califica) { Comprueba(64, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item064,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"cada_10_minutos", prueba_compartido::Comparte(10), 1, {""}},
                      Caso{"cada_15_minutos", prueba_compartido::Comparte(15), 0,
                           {"El tiempo establecido para actualizar cambios automáticamente (15) no es el solicitado."}},
                      Caso{"al_guardar", prueba_compartido::Comparte(0), 0,
                           {"El tiempo establecido para actualizar cambios automáticamente (0) no es el solicitado."}}),
    NombreCaso);

}  // namespace
