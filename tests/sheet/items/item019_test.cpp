/*
 * Checks the grading of exercise 19, where a picture has to be inserted in cell H2. The cases vary
 * the top, size and name around a picture that passes, and each wrong one expects one of two
 * diagnoses. Position is reported ahead of size: a picture at top 60 measuring 50 by 80 is
 * diagnosed for its place alone.
 */
#include "sheet/prueba_hoja.hpp"
#include "scenarios/lamina_png.hpp"

namespace {

using namespace prueba_hoja;

// The agent's photo (115 x 190 pixels: 86.25 x 142.5 points) inserted on
// AGENTES at column H, `top` points from the top, under `nombre`.
std::function<void(BancoHoja&)> Foto(double top, double ancho = -1, double alto = -1,
                                     std::string nombre = "Picture 1") {
    return [=](BancoHoja& b) {
        hoja::Worksheet& h = b.Hoja("AGENTES");
        // With ancho and alto left at -1 the picture keeps its natural size, 115 x 0.75 = 86.25 by
        // 190 x 0.75 = 142.5 points, which is the size the passing cases have.
        hoja::Shape s = h.Shapes().AgregaImagen(escenarios::lamina::Png(115, 190, 0xEDEDED, 0xEDEDED, 0x7F7F7F),
                                                h.LeftDeColumna(8), top, ancho, alto);
        s.Name(nombre);
    };
}

class Item019 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item019, Califica) { Comprueba(19, GetParam()); }

constexpr const char* kOtra = "La imagen insertada no es la solicitada.";
constexpr const char* kLugar = "No colocó la imagen en la celda H2.";

INSTANTIATE_TEST_SUITE_P(
    Casos, Item019,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"en_h2", Foto(15), 1, {""}},
        Caso{"top_20", Foto(20), 1, {""}},
        Caso{"top_10", Foto(10), 0, {kLugar}},
        // Top 40 is outside H2 as well.
        Caso{"top_40", Foto(40), 0, {kLugar}},
        Caso{"top_60_otra_medida", Foto(60, 50, 80), 0, {kLugar}},
        Caso{"otra_medida", Foto(20, 90, 142.5), 0, {kOtra}},
        Caso{"nombre_sin_picture_al_inicio", Foto(20, -1, -1, "Mi Picture"), 0, {kOtra}},
        Caso{"rectangulo",
             [](BancoHoja& b) {
                 // The rectangle has the top and size of a picture that passes and still gets
                 // kOtra, so matching measures are not enough.
                 b.Hoja("AGENTES").Shapes().AddShape(hoja::msoShapeRectangle, 400, 20, 86.25, 142.5);
             },
             0, {kOtra}}),
    NombreCaso);

}  // namespace
