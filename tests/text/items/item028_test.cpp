/*
 * Checks how item 28 grades a document marked as final: each case changes the scenario through
 * MarcaFinal, or leaves it alone, and gives the score and diagnosis expected.
 */
#include "text/items/final_prueba.hpp"

namespace {

using namespace prueba_texto;

class Item028 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item028, Califica) { Comprueba(28, GetParam()); }

// Renaming does not affect the grade: Acuerdo.docx scores 1 with the mark and 0 without it.
INSTANTIATE_TEST_SUITE_P(Casos, Item028,
                         CasosDe(28, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"final", MarcaFinal(true), 1, {""}},
                                           Caso{"final_con_otro_nombre", MarcaFinal(true, "Acuerdo.docx"), 1, {""}},
                                           // Stored cleaned: the row loses the quotes.
                                           Caso{"otro_nombre_sin_marcar", MarcaFinal(false, "Acuerdo.docx"), 0,
                                                {"No marcó el documento como Final"}}}),
                         NombreCaso);

}  // namespace
