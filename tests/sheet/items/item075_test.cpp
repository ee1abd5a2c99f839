/*
 * Checks the grading of item 75, which asks for a cross bevel on the top of the sheet's picture
 * and none on the bottom. Bisel builds the candidate's work from a pair of bevel types, and most
 * cases are such pairs. The rest change the number of pictures, which the grader reports instead
 * of judging the bevel.
 */
#include "office/sheet/formas.hpp"
#include "scenarios/lamina_png.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(75, [](hoja::Application& app) {
    app.ActiveSheet().Shapes().Item(1).ThreeD().BevelTopType(hoja::msoBevelCross);
});

std::function<void(BancoHoja&)> Bisel(long arriba, long abajo) {
    return [=](BancoHoja& b) {
        // `auto` makes a local object of what ThreeD() returns; the cases count on its setters
        // reaching the shape.
        auto tresD = b.App().ActiveSheet().Shapes().Item(1).ThreeD();
        tresD.BevelTopType(arriba);
        // Written even when it is msoBevelNone, so a case states both sides and does not depend on
        // the bevel the picture had.
        tresD.BevelBottomType(abajo);
    };
}

class Item075 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item075, Califica) { Comprueba(75, GetParam()); }

// The two faults are reported together, the top first, as the case solo_abajo shows with no bevel
// above and Art Decó below.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item075,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"cruz_arriba", Bisel(hoja::msoBevelCross, hoja::msoBevelNone), 1, {""}},
        Caso{"circulo_arriba", Bisel(hoja::msoBevelCircle, hoja::msoBevelNone), 0,
             {"El tipo de efecto 3D (Círculo) que aplicó a la parte superior de la imagen no corresponde con el "
              "solicitado denominado CRUZ."}},
        Caso{"cruz_y_pendiente_abajo", Bisel(hoja::msoBevelCross, hoja::msoBevelSlope), 0,
             {"Aplicó el efecto 3D (Pendiente) a la parte inferior de la imagen y no debería tener ninguno."}},
        Caso{"solo_abajo", Bisel(hoja::msoBevelNone, hoja::msoBevelArtDeco), 0,
             {"El tipo de efecto 3D (Sin efecto 3D) que aplicó a la parte superior de la imagen no corresponde con "
              "el solicitado denominado CRUZ. Aplicó el efecto 3D (Art Decó) a la parte inferior de la imagen y no "
              "debería tener ninguno."}},
        Caso{"sin_imagen", [](BancoHoja& b) { b.App().ActiveSheet().Shapes().Item(1).Delete(); }, 0,
             {"No existe ninguna imagen en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa."}},
        Caso{"dos_imagenes",
             [](BancoHoja& b) {
                 using namespace tervoxa::escenarios;
                 lamina::Coloca(b.App().ActiveSheet(), lamina::Png(20, 20, 0xFF0000, 0x00FF00, 0x0000FF),
                                "Picture 9", 10, 10);
                 // One picture still gets the requested bevel, so the 0 of this case comes from
                 // there being two pictures and not from missing work.
                 b.App().ActiveSheet().Shapes().Item(1).ThreeD().BevelTopType(hoja::msoBevelCross);
             },
             0,
             {"Existen 2 imagenes en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa."}}),
    NombreCaso);

}  // namespace
