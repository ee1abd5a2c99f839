// Item 28: slides 2 and 3 swapped, the slide sorter left active.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;
namespace pp = motor::powerpoint;

// Slide `de` moved to position `a`, then the active pane set to `panel`.
std::function<void(BancoDiapo&)> Mueve(long de, long a, long panel) {
    return [=](BancoDiapo& b) {
        // Equal positions skip the move, so Mueve(1, 1, panel) changes the view and leaves the
        // order alone.
        if (de != a) b.Presentacion().Slides().Item(de).MoveTo(a);
        b.App().ActivePaneViewType = panel;
    };
}

// The swap runs before the new title is written, so `diapositiva` is a position in the swapped
// order: 2 means the slide that began as the third.
std::function<void(BancoDiapo&)> Retitula(long diapositiva, std::string titulo, long panel) {
    return [=](BancoDiapo& b) {
        Mueve(3, 2, panel)(b);
        b.Presentacion().Slides().Item(diapositiva).Shapes().Item(1).TextFrame().TextRange().Text(titulo);
    };
}

// The cases expect this text only where slides 1 and 2 carry the right titles. With either one
// wrong, the feedback leaves the view out even when it is the normal or notes view.
constexpr const char* kVista = "No dejó activa la vista Clasificador de diapositivas.";
constexpr const char* kD2yD3 =
    "La diapositiva 2 no corresponde con la diapositiva esperada REVISIONES. La diapositiva 3 no corresponde con la "
    "diapositiva esperada ENSEÑANZA.";

// The scenario opens with OFI-CENTRO, ENSEÑANZA, REVISIONES, and the answer swaps the last two.
// Mueve(2, 1) gives ENSEÑANZA, OFI-CENTRO, REVISIONES: all three are out of place, but only slides
// 2 and 3 are named. Mueve(1, 3) gives ENSEÑANZA, REVISIONES, OFI-CENTRO, where slide 2 is right
// and slides 1 and 3 are named.
const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"intercambiadas_en_el_clasificador", Mueve(3, 2, pp::ppViewSlideSorter), 1, {""}},
    {"intercambiadas_moviendo_la_2", Mueve(2, 3, pp::ppViewSlideSorter), 1, {""}},
    {"intercambiadas_en_la_vista_normal", Mueve(3, 2, pp::ppViewThumbnails), 0, {kVista}},
    {"intercambiadas_en_la_vista_de_notas", Mueve(3, 2, pp::ppViewNotesPage), 0, {kVista}},
    // Untouched titles in another view are not the untouched exercise.
    {"sin_intercambiar_en_el_clasificador", Mueve(1, 1, pp::ppViewSlideSorter), 0, {kD2yD3}},
    {"sin_intercambiar_en_la_vista_de_notas", Mueve(1, 1, pp::ppViewNotesPage), 0, {kD2yD3}},
    // The slide 2 text takes the place of the slide 1 text.
    {"intercambiadas_la_1_y_la_2", Mueve(2, 1, pp::ppViewSlideSorter), 0, {kD2yD3}},
    // Slide 2 right, slides 1 and 3 not: the two texts.
    {"la_1_al_tercer_lugar",
     Mueve(1, 3, pp::ppViewSlideSorter),
     0,
     {"La diapositiva 1 no corresponde con la diapositiva esperada OFI-CENTRO. La diapositiva 3 no corresponde con "
      "la diapositiva esperada ENSEÑANZA."}},
    {"titulo_1_cambiado",
     Retitula(1, "Oficinas", pp::ppViewSlideSorter),
     0,
     {"La diapositiva 1 no corresponde con la diapositiva esperada OFI-CENTRO."}},
    {"titulo_1_cambiado_en_la_vista_normal",
     Retitula(1, "Oficinas", pp::ppViewThumbnails),
     0,
     {"La diapositiva 1 no corresponde con la diapositiva esperada OFI-CENTRO."}},
    {"titulo_3_cambiado_en_la_vista_normal",
     Retitula(3, "Enseñanzas", pp::ppViewThumbnails),
     0,
     {"No dejó activa la vista Clasificador de diapositivas. La diapositiva 3 no corresponde con la diapositiva "
      "esperada ENSEÑANZA."}},
    {"titulos_en_minusculas_con_blancos", Retitula(2, "  revisiones ", pp::ppViewSlideSorter), 1, {""}},
    {"con_cuatro_diapositivas",
     [](BancoDiapo& b) {
         Mueve(3, 2, pp::ppViewSlideSorter)(b);
         // The order and the view are already right, so the loss of the fifth slide is the only
         // reason the item cannot be graded.
         b.Presentacion().Slides().Item(5).Delete();
     },
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item028 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item028, Califica) { Comprueba(28, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item028, CasosDe(28, kCasos), NombreCaso);

}  // namespace
