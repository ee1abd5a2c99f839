/*
 * Grades item 50, where the active window must be zoomed to 125%. Zoom builds each action, and
 * Comprueba checks the score and the diagnosis, which quotes the wrong level found.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Zoom(long z) {
    return [z](BancoHoja& b) { b.App().ActiveWindow().Zoom(z); };
}

const bool kSolucion = RegistraSolucion(50, [](hoja::Application& app) { app.ActiveWindow().Zoom(125); });

// The stored diagnosis loses its apostrophes (message cleaning).
class Item050 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item050, Califica) { Comprueba(50, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item050,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}}, Caso{"zoom_125", Zoom(125), 1, {""}},
                      Caso{"zoom_75", Zoom(75), 0, {"Estableció el nivel de zoom en (75) en lugar de 125%"}},
                      Caso{"zoom_150", Zoom(150), 0, {"Estableció el nivel de zoom en (150) en lugar de 125%"}},
                      Caso{"de_vuelta_a_100",
                           [](BancoHoja& b) {
                               // Only the final level counts: passing through 125 earns nothing,
                               // and ending at 100 reads as untouched, not as a wrong zoom.
                               Zoom(125)(b);
                               Zoom(100)(b);
                           },
                           0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
