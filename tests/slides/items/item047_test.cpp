/*
 * Hides comments through the application or through the presentation and checks that item 47
 * accepts either way. What counts is the visibility left at the end, not the actions taken or the
 * number of comments.
 */
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

class Item047 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item047, Califica) { Comprueba(47, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item047,
    CasosDe(47, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        // Hidden in the editor's window (View > Comments), which saves no view state.
        Caso{"ocultos_en_la_ventana", [](BancoDiapo& b) { b.App().DisplayComments = diapo::msoFalse; }, 1, {""}},
        Caso{"ocultos_en_la_presentacion",
             [](BancoDiapo& b) { b.Presentacion().DisplayComments(diapo::msoFalse); }, 1, {""}},
        Caso{"ocultos_y_vueltos_a_mostrar",
             [](BancoDiapo& b) {
                 // Switching off and on again ends where it began, so the item must read as
                 // unresolved even though the setting was touched.
                 b.App().DisplayComments = diapo::msoFalse;
                 b.App().DisplayComments = diapo::msoTrue;
             },
             0, {std::string(diapocal::kSinResolver)}},
        Caso{"comentario_borrado_pero_visibles",
             [](BancoDiapo& b) { b.Presentacion().Slides().Item(2).Comments().Item(1).Delete(); }, 0,
             {std::string(diapocal::kSinResolver)}}}),
    NombreCaso);

}  // namespace
