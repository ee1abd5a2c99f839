/*
 * Paints the page background in different colours and checks which of them item 70 takes as the
 * accent 6 orange lightened by 40 %. The grade goes by the theme colour and its tint or shade, not
 * by the colour value: FBD4B4 scores with its theme data and fails without it. Known theme colours
 * are named in the diagnostic, others get a general one, and "auto" counts as no answer.
 */
#include "text/items/fondo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class Item070 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item070, Califica) { Comprueba(70, GetParam()); }

// Fondo takes the colour value, the theme colour, then the tint and the shade as hex bytes out of
// FF. Tint 99 is 153/255 = 0.6, so 60 % of the colour stays and it is 40 % lighter; 33 is 0.2, or
// 80 % lighter. Shade D9 is about 0.85, or 15 % darker, and BF about 0.75, or 25 % darker.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item070,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"anaranjado_claro_40", Fondo("FBD4B4", "accent6", "99"), 1, {""}},
        Caso{"anaranjado_sin_aclarar", Fondo("F79646", "accent6"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6 en lugar de Anaranjado, Énfasis 6, Claro 40%"}},
        Caso{"anaranjado_claro_80", Fondo("FDE9D9", "accent6", "33"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6, Claro 80% en lugar de Anaranjado, Énfasis 6, "
              "Claro 40%"}},
        Caso{"blanco_oscuro_15", Fondo("D9D9D9", "background1", nullptr, "D9"), 0,
             {"Aplicó un color de página Blanco, Fondo 1, Oscuro 15% en lugar de Anaranjado, Énfasis 6, Claro "
              "40%"}},
        Caso{"rojo_oscuro_25", Fondo("943634", "accent2", nullptr, "BF"), 0,
             {"Aplicó un color de página Rojo, Énfasis 2, Oscuro 25% en lugar de Anaranjado, Énfasis 6, Claro "
              "40%"}},
        Caso{"blanco", Fondo("FFFFFF", "background1"), 0,
             {"Aplicó un color de página Blanco, Fondo 1 en lugar de Anaranjado, Énfasis 6, Claro 40%"}},
        Caso{"negro", Fondo("000000", "text1"), 0,
             {"Aplicó un color de página Negro, Texto 1 en lugar de un color de página Anaranjado, Énfasis 6, "
              "Claro 40%"}},
        Caso{"purpura", Fondo("8064A2", "accent4"), 0,
             {"Aplicó un color de página Púrpura, Énfasis 4 en lugar de un color de página Anaranjado, Énfasis "
              "6, Claro 40%"}},
        // As the editor writes a page colour: its value alone.
        Caso{"color_sin_tema", Fondo("FBD4B4"), 0, {"No aplicó un color de página Anaranjado, Énfasis 6, Claro 40%"}},
        Caso{"color_de_hipervinculo", Fondo("0000FF", "hyperlink"), 0,
             {"No aplicó un color de página Anaranjado, Énfasis 6, Claro 40%"}},
        // No colour at all in the element: no page colour.
        Caso{"fondo_automatico", Fondo("auto"), 0, {std::string(textocal::kNoResuelto)}}),
    NombreCaso);

}  // namespace
