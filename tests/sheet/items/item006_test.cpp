/*
 * Grades item 6 after Picture 2 on Producto has been resized to different heights and widths in
 * points. The table covers both sides against their limits, and two further tests look at the
 * second stored row of an untouched picture and at a picture that was deleted.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Height comes first and width second, so Tamano(85, 42) is a picture 85 points high and 42 wide.
std::function<void(BancoHoja&)> Tamano(double alto, double ancho) {
    return [=](BancoHoja& b) {
        hoja::Shape s = b.App().ActiveSheet().Shapes().Item("Picture 2");
        s.Height(alto);
        s.Width(ancho);
    };
}

const bool kSolucion = RegistraSolucion(6, [](hoja::Application& app) {
    hoja::Shape s = app.ActiveWorkbook().Sheets().Item("Producto").Shapes().Item("Picture 2");
    // 3 cm is 3 / 2.54 * 72, about 85.04 points.
    s.Height(85.05);
    s.Width(85.05);
});

constexpr const char* kAlto = "No estableció el alto de la imagen a 3 cm.";
constexpr const char* kAmbos = "No estableció el alto de la imagen a 3 cm. No estableció el ancho de la imagen a 3 cm.";

class Item006 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item006, Califica) { Comprueba(6, GetParam()); }

// Both points come together or not at all: one right side still scores 0. The limits themselves
// are outside the margin, so a height of 82.6 passes and 82.5 fails, and a width of 86.4 passes
// and 86.5 fails.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item006,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        // Sizes an editor in hundredths of a millimetre writes back for 42 x 61.5.
        Caso{"intacto_redondeado", Tamano(61.51, 41.98), 0, {"Reactivo NO resuelto"}},
        Caso{"tres_por_tres", Tamano(85.05, 85.05), 2, {""}},
        Caso{"dentro_del_margen", Tamano(82.6, 86.4), 2, {""}},
        Caso{"solo_alto_mal", Tamano(80, 85), 0, {kAlto}},
        Caso{"solo_ancho_mal", Tamano(85, 90), 0, {"No estableció el ancho de la imagen a 3 cm."}},
        Caso{"ambos_mal", Tamano(100, 100), 0, {kAmbos}},
        Caso{"solo_alto_cambiado", Tamano(85, 42), 0, {"No estableció el ancho de la imagen a 3 cm."}},
        // A side exactly at a bound is not right and says so.
        Caso{"alto_en_el_limite", Tamano(82.5, 85), 0, {kAlto}},
        Caso{"ancho_en_el_limite", Tamano(85, 86.5), 0, {"No estableció el ancho de la imagen a 3 cm."}}),
    NombreCaso);

// The untouched picture writes sub-item 2 as well.
TEST(Item006Incisos, IntactoMarcaAmbos) {
    BancoHoja b;
    b.Escenario(6);
    auto r = b.Califica(6, 2);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.Diagnostico(1), "Reactivo NO resuelto");
    EXPECT_EQ(r.Diagnostico(2), "Reactivo NO resuelto");
}

// Without the picture the item cannot be graded: logged, stored as wrong.
TEST(Item006Falla, ImagenEliminada) {
    BancoHoja b;
    b.Escenario(6);
    b.App().ActiveSheet().Shapes().Item("Picture 2").Delete();
    auto r = b.Califica(6, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    // The stored text is compared with the trimmed constant, since the row holds it without outer
    // spaces.
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
