/*
 * Checks that item 42 scores 1 with the window's document map showing and 0 when untouched, and
 * that grading a right answer turns the map off.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class Item042 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item042, Califica) { Comprueba(42, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item042,
    CasosDe(42, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"mapa_visible", [](BancoTexto& b) { b.App().ActiveWindow().DocumentMap = true; }, 1,
                           {""}}}),
    NombreCaso);

// The grader leaves the map as it found the window before the candidate.
TEST(Item042Mapa, ARightAnswerHidesTheMapAgain) {
    BancoTexto b;
    b.Escenario(42);
    b.App().ActiveWindow().DocumentMap = true;
    // The point shows that the map was still on when it was read; only then is it hidden.
    EXPECT_EQ(b.Califica(42).puntaje, 1);
    EXPECT_FALSE(b.App().ActiveWindow().DocumentMap);
}

}  // namespace
