/*
 * Checks the grading of item 138, which asks for a page colour of accent 2 red darkened by 25 per
 * cent. The code is one table of cases run through a single parameterized test: each row gives a
 * case name, an edit built by Fondo, the expected score and the expected diagnostics. Fondo takes
 * the colour value, then the theme colour name, then the tint, then the shade, so a shade without
 * a tint needs nullptr in the third place. Rows do not depend on each other, and a new situation
 * is covered by adding a row, with no new test body.
 */
#include "text/items/fondo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The fixture is empty because a Caso carries all that differs between runs. Percentages in the
// expected texts come from the hexadecimal tint or shade as a fraction of 255: tint 99 is 153/255
// = 0.60, so 40 per cent lighter; shade BF is 191/255 = 0.749, so 25 per cent darker after
// rounding; tint D9 is 217/255 = 0.851, so 15 per cent lighter. Shade 80, 128/255 = 0.502, is the
// 50 per cent darker red that also scores 1. GoogleTest needs the names produced by the generator
// passed last to be unique and made of letters, digits and underscores.
class Item138 : public ::testing::TestWithParam<Caso> {};
// The theme name decides the expected result, not the colour value: 943634 scores 1 with accent2
// and shade BF, but 0 when given alone. Tinted and shaded rows mostly keep the base value, so
// their texts follow the theme attributes. Hyperlink colours get the same general message as a
// colour without a theme, while an automatic colour counts as unresolved, like the untouched
// document. The expected wording varies: plain colours repeat "un color de página" after "en lugar
// de", except background1 and accent6, and tinted or shaded ones leave it out. Keep that
// difference when editing rows.
TEST_P(Item138, Califica) { Comprueba(138, GetParam()); }

// Every colour of the theme palette plain, lighter by 40 and darker by 25
// per cent (tint 99 and shade BF, whose percentages come out whole once
// rounded), and any darker red as right.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item138,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"fondo_automatico", Fondo("auto"), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"fondo1", Fondo("FFFFFF", "background1"), 0,
             {"Aplicó un color de página Blanco, Fondo 1 en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"fondo1_claro_40", Fondo("FFFFFF", "background1", "99"), 0,
             {"Aplicó un color de página Blanco, Fondo 1, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"fondo1_oscuro_25", Fondo("FFFFFF", "background1", nullptr, "BF"), 0,
             {"Aplicó un color de página Blanco, Fondo 1, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto1", Fondo("000000", "text1"), 0,
             {"Aplicó un color de página Negro, Texto 1 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto1_claro_40", Fondo("000000", "text1", "99"), 0,
             {"Aplicó un color de página Negro, Texto 1, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto1_oscuro_25", Fondo("000000", "text1", nullptr, "BF"), 0,
             {"Aplicó un color de página Negro, Texto 1, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"fondo2", Fondo("EEECE1", "background2"), 0,
             {"Aplicó un color de página Canela, Fondo 2 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"fondo2_claro_40", Fondo("EEECE1", "background2", "99"), 0,
             {"Aplicó un color de página Canela, Fondo 2, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"fondo2_oscuro_25", Fondo("EEECE1", "background2", nullptr, "BF"), 0,
             {"Aplicó un color de página Canela, Fondo 2, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto2", Fondo("1F497D", "text2"), 0,
             {"Aplicó un color de página Azul oscuro, Texto 2 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto2_claro_40", Fondo("1F497D", "text2", "99"), 0,
             {"Aplicó un color de página Azul oscuro, Texto 2, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"texto2_oscuro_25", Fondo("1F497D", "text2", nullptr, "BF"), 0,
             {"Aplicó un color de página Azul oscuro, Texto 2, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis1", Fondo("4F81BD", "accent1"), 0,
             {"Aplicó un color de página Azul, Énfasis 1 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis1_claro_40", Fondo("4F81BD", "accent1", "99"), 0,
             {"Aplicó un color de página Azul, Énfasis 1, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis1_oscuro_25", Fondo("4F81BD", "accent1", nullptr, "BF"), 0,
             {"Aplicó un color de página Azul, Énfasis 1, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis2", Fondo("C0504D", "accent2"), 0,
             {"Aplicó un color de página Rojo, Énfasis 2 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis2_claro_40", Fondo("C0504D", "accent2", "99"), 0,
             {"Aplicó un color de página Rojo, Énfasis 2, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis2_oscuro_25", Fondo("943634", "accent2", nullptr, "BF"), 1, {""}},
        Caso{"enfasis2_oscuro_50", Fondo("632423", "accent2", nullptr, "80"), 1, {""}},
        Caso{"enfasis3", Fondo("9BBB59", "accent3"), 0,
             {"Aplicó un color de página Verde oliva, Énfasis 3 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis3_claro_40", Fondo("9BBB59", "accent3", "99"), 0,
             {"Aplicó un color de página Verde oliva, Énfasis 3, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis3_oscuro_25", Fondo("9BBB59", "accent3", nullptr, "BF"), 0,
             {"Aplicó un color de página Verde oliva, Énfasis 3, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis4", Fondo("8064A2", "accent4"), 0,
             {"Aplicó un color de página Púrpura, Énfasis 4 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis4_claro_40", Fondo("8064A2", "accent4", "99"), 0,
             {"Aplicó un color de página Púrpura, Énfasis 4, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis4_oscuro_25", Fondo("8064A2", "accent4", nullptr, "BF"), 0,
             {"Aplicó un color de página Púrpura, Énfasis 4, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis5", Fondo("4BACC6", "accent5"), 0,
             {"Aplicó un color de página Aguamarina, Énfasis 5 en lugar de un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis5_claro_40", Fondo("4BACC6", "accent5", "99"), 0,
             {"Aplicó un color de página Aguamarina, Énfasis 5, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis5_oscuro_25", Fondo("4BACC6", "accent5", nullptr, "BF"), 0,
             {"Aplicó un color de página Aguamarina, Énfasis 5, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis6", Fondo("F79646", "accent6"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6 en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis6_claro_40", Fondo("F79646", "accent6", "99"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6, Claro 40% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"enfasis6_oscuro_25", Fondo("F79646", "accent6", nullptr, "BF"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6, Oscuro 25% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"naranja_claro_15", Fondo("FDE9D9", "accent6", "D9"), 0,
             {"Aplicó un color de página Anaranjado, Énfasis 6, Claro 15% en lugar de Rojo, Énfasis 2, Oscuro 25%"}},
        // As the editor writes a page colour: its value alone.
        Caso{"color_sin_tema", Fondo("943634"), 0, {"No aplicó un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"hipervinculo", Fondo("0000FF", "hyperlink"), 0,
             {"No aplicó un color de página Rojo, Énfasis 2, Oscuro 25%"}},
        Caso{"hipervinculo_visitado", Fondo("800080", "followedHyperlink"), 0,
             {"No aplicó un color de página Rojo, Énfasis 2, Oscuro 25%"}}),
    NombreCaso);

}  // namespace
