/*
 * Grades the final mark in combination with the document's name, both set through MarcaFinal's
 * arguments. With the mark the point is given under the default name and under Generos.docx alike,
 * so a rename costs nothing.
 */
#include "text/items/final_prueba.hpp"

namespace {

using namespace prueba_texto;

class Item131 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item131, Califica) { Comprueba(131, GetParam()); }

// Without the mark the name decides the diagnosis: a really different name counts as work done and
// is told the mark is missing, with no point.
INSTANTIATE_TEST_SUITE_P(Casos, Item131,
                         CasosDe(131, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"final", MarcaFinal(true), 1, {""}},
                                           Caso{"final_con_otro_nombre", MarcaFinal(true, "Generos.docx"), 1, {""}},
                                           // The scenario's name in other capitals is still the scenario.
                                           Caso{"mismo_nombre_en_mayusculas",
                                                MarcaFinal(false, "GENEROS LITERARIOS.DOCX"), 0,
                                                {std::string(textocal::kNoResuelto)}},
                                           // Stored cleaned: the row loses the quotes.
                                           Caso{"otro_nombre_sin_marcar", MarcaFinal(false, "Generos.docx"), 0,
                                                {"No marcó el documento como Final"}}}),
                         NombreCaso);

}  // namespace
