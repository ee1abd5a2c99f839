/*
 * Grades item 57, where the active window must show formulas instead of their results. The
 * registered solution and the passing case set the same window property, and Comprueba checks the
 * score and the diagnosis.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion =
    RegistraSolucion(57, [](hoja::Application& app) { app.ActiveWindow().DisplayFormulas(true); });

class Item057 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item057, Califica) { Comprueba(57, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item057,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"formulas_visibles", [](BancoHoja& b) { b.App().ActiveWindow().DisplayFormulas(true); }, 1,
                           {""}},
                      Caso{"visibles_y_ocultas_de_nuevo",
                           [](BancoHoja& b) {
                               b.App().ActiveWindow().DisplayFormulas(true);
                               // The final state is what counts, so showing and then hiding them
                               // reads as untouched.
                               b.App().ActiveWindow().DisplayFormulas(false);
                           },
                           0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
