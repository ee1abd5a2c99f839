/*
 * Checks the grading of item 83, which is solved by giving the picture "Picture 2" back its
 * original size. Tamano sets the size in points, for the solution and, through Mide, for the
 * cases. Others rename, delete or add a picture, and each of these has its own message. A final
 * test confirms that grading leaves the picture selected.
 */
#include "office/sheet/formas.hpp"
#include "scenarios/lamina_png.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

void Tamano(hoja::Application& app, double ancho, double alto) {
    hoja::Shape s = app.ActiveSheet().Shapes().Item("Picture 2");
    s.Width(ancho);
    // The solution counts on this call not rescaling the width set just before.
    s.Height(alto);
}

std::function<void(BancoHoja&)> Mide(double ancho, double alto) {
    return [=](BancoHoja& b) { Tamano(b.App(), ancho, alto); };
}

// The picture's own size: 115 x 193 pixels.
const bool kSolucion = RegistraSolucion(83, [](hoja::Application& app) { Tamano(app, 86.25, 144.75); });

const std::string kOtroTamano = "El tamaño de la imagen no coincide con su tamaño original.";

class Item083 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item083, Califica) { Comprueba(83, GetParam()); }

// At 0.75 points to a pixel, 115 x 193 pixels make 86.25 x 144.75. A deviation of a quarter point
// passes, as in 86.5 x 144.5, but 86 x 144 and 87 x 145 already fail. A renamed picture is taken
// for a deleted original, because the grader goes by its name.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item083,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"tamano_original", Mide(86.25, 144.75), 1, {""}},
        Caso{"casi_original", Mide(86.5, 144.5), 1, {""}},
        Caso{"limite_inferior", Mide(86, 144), 0, {kOtroTamano}},
        Caso{"limite_superior", Mide(87, 145), 0, {kOtroTamano}},
        // Saved by an editor that keeps hundredths of a millimetre.
        Caso{"intacto_redondeado", Mide(41.98, 32.97), 0, {"Reactivo NO resuelto"}},
        Caso{"solo_alto", Mide(42, 144.75), 0, {kOtroTamano}},
        Caso{"otro_nombre", [](BancoHoja& b) { b.App().ActiveSheet().Shapes().Item(1).Name("Imagen 5"); }, 0,
             {"La imagen original fué eliminada por lo tanto el ejeccicio no se puede evaluar."}},
        Caso{"sin_imagen", [](BancoHoja& b) { b.App().ActiveSheet().Shapes().Item(1).Delete(); }, 0,
             {"No hay imagenes en la hoja de calculo, por lo que el ejercicio no se puede evaluar."}},
        Caso{"dos_imagenes",
             [](BancoHoja& b) {
                 using namespace tervoxa::escenarios;
                 // The size is right before the second picture arrives, so the 0 is due to the
                 // number of pictures alone.
                 Tamano(b.App(), 86.25, 144.75);
                 lamina::Coloca(b.App().ActiveSheet(), lamina::Png(20, 20, 0xFF0000, 0x00FF00, 0x0000FF),
                                "Picture 3", 10, 10);
             },
             0,
             {"Hay (2) imágenes en la hoja de calculo, deberia existir solo una, por lo tanto, el ejercicio no se "
              "puede evaluar."}}),
    NombreCaso);

// The grader leaves the picture selected.
TEST(Item083Seleccion, ImagenSeleccionada) {
    BancoHoja b;
    b.Escenario(83);
    // No work is done first, so the selection is checked for an unsolved item too.
    b.Califica(83, 1);
    auto s = b.App().FormaSeleccionada();
    // Stops here when nothing is selected, as the next line dereferences the optional.
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Name(), "Picture 2");
}

}  // namespace
