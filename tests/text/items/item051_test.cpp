#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The balloons' view settings as the editor reports them at "Evaluar".
std::function<void(BancoTexto&)> Globos(bool lineas, long lado) {
    return [=](BancoTexto& b) {
        auto& v = b.App().ActiveWindow().View;
        v.RevisionsBalloonShowConnectingLines = lineas;
        v.RevisionsBalloonSide = lado;
    };
}

const char* const kLineas = "No desactivó la opción que muestra las líneas de conexión con el texto.";
const char* const kLado = "No modificó la opción para mostrar los globos de control de cambios a la izquierda.";

class Item051 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item051, Califica) { Comprueba(51, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item051,
    CasosDe(51, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"izquierda_sin_lineas", Globos(false, 0), 1, {""}},
                      Caso{"izquierda_con_lineas", Globos(true, 0), 0, {kLineas}},
                      // Lines off, balloons still on the right: only the side is told.
                      Caso{"derecha_sin_lineas", Globos(false, 1), 0, {kLado}}}),
    NombreCaso);

}  // namespace
