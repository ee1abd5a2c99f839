/*
 * Gives the page numbers one format after another and checks that item 69 accepts capital Roman
 * numerals alone. Four of the wrong formats get a diagnostic that quotes their pattern, while
 * decimalFullWidth gets the general one. A separate test checks that grading leaves the window's
 * view on the main document.
 */
#include "text/items/paginas_prueba.hpp"

namespace {

using namespace prueba_texto;

// The plain TEST below can use the name Item069 too, because gtest registers this parameterised
// suite as Casos/Item069.
class Item069 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item069, Califica) { Comprueba(69, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item069,
    CasosDe(69, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"romanos_mayusculas", Formato("upperRoman"), 1, {""}},
        Caso{"romanos_minusculas", Formato("lowerRoman"), 0,
             {"Aplicó la númeración de página al formato i, ii, iii, ... en lugar del formato I,II,III, ..."}},
        Caso{"letras_minusculas", Formato("lowerLetter"), 0,
             {"Aplicó la númeración de página al formato a, b, c, ... en lugar del formato I,II,III, ..."}},
        Caso{"letras_mayusculas", Formato("upperLetter"), 0,
             {"Aplicó la númeración de página al formato A, B, C, ... en lugar del formato I,II,III, ..."}},
        Caso{"entre_guiones", Formato("numberInDash"), 0,
             {"Aplicó la númeración de página al formato - 1 -, - 2 -, - 3 -, ... en lugar del formato "
              "I,II,III, ..."}},
        Caso{"otro_formato", Formato("decimalFullWidth"), 0, {"No aplicó la númeración de página al formato I,II,III, ..."}}}),
    NombreCaso);

// The view returns to the main document after the footer was opened.
TEST(Item069, LaVistaVuelveAlDocumento) {
    BancoTexto b;
    b.Escenario(69);
    Formato("upperRoman")(b);
    EXPECT_EQ(b.Califica(69).puntaje, 1);
    // Has to be read after Califica, as it is the grading that moves the view.
    EXPECT_EQ(b.App().ActiveWindow().View.SeekView, texto::wdSeekMainDocument);
}

}  // namespace
