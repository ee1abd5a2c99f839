/*
 * Checks that item 66 gives its point when the readability statistics option is on and none when
 * it is untouched, and that grading leaves the option off.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

void Activa(BancoTexto& b) { b.App().Options.ShowReadabilityStatistics = true; }

class Item066 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item066, Califica) { Comprueba(66, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item066,
                         CasosDe(66, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"activada", Activa, 1, {""}}}),
                         NombreCaso);

// Found on, the option is turned off again for the next item.
TEST(Item066, LaOpcionQuedaApagada) {
    BancoTexto b;
    b.Escenario(66);
    Activa(b);
    EXPECT_EQ(b.Califica(66).puntaje, 1);
    // Read after Califica, which does the resetting; Activa had set it to true.
    EXPECT_FALSE(b.App().Options.ShowReadabilityStatistics);
}

}  // namespace
