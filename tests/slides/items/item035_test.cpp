// Item 35: a "Sólo el título" slide inserted right after FACTORES.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// A new slide of layout `diseno` at position `donde`.
std::function<void(BancoDiapo&)> Nueva(long donde, long diseno = diapo::ppLayoutTitleOnly) {
    // `donde` is the position the new slide takes, counting from 1. The scenario has five slides
    // with FACTORES third, so 4 lands right after it and 6 at the end.
    return [=](BancoDiapo& b) { b.Presentacion().Slides().Add(donde, diseno); };
}

// `diapositiva` is the position at the time the step runs, with the title as shape 1. After
// Nueva(4), number 4 is the new slide and no longer the scenario's own fourth.
std::function<void(BancoDiapo&)> Titula(long diapositiva, std::string titulo) {
    return [=](BancoDiapo& b) {
        b.Presentacion().Slides().Item(diapositiva).Shapes().Item(1).TextFrame().TextRange().Text(titulo);
    };
}

// Runs `a` and then `d` on the same bench, and the order counts: Titula(4) ahead of Nueva(4) would
// retitle an original slide. Both functions are copied into the result, so temporaries can be
// passed.
std::function<void(BancoDiapo&)> Y(std::function<void(BancoDiapo&)> a, std::function<void(BancoDiapo&)> d) {
    return [=](BancoDiapo& b) {
        a(b);
        d(b);
    };
}

// The structure is judged before the place. The new slide is recognised by its empty title, blanks
// counting as empty, so "Resultados" leaves none to find. In "dos_nuevas" the second Add at 5
// falls behind the first new slide, making seven slides against five and hence "Agregó 2".
// "reordenadas" keeps the count and changes only the order. Original titles match regardless of
// case and trailing blanks, so "factores  " reads as nothing done.
const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"despues_de_factores", Nueva(4), 1, {""}},
    {"despues_de_factores_con_un_blanco_en_el_titulo", Y(Nueva(4), Titula(4, "  ")), 1, {""}},
    {"despues_de_factores_con_otro_diseno",
     Nueva(4, diapo::ppLayoutObject),
     0,
     {"El diseño de la diapositiva que agregó no corresponde al diseño llamado Sólo el título"}},
    {"despues_del_orden_del_dia",
     Nueva(3),
     0,
     {"Agregó la diapositiva nueva después de la diapositiva ORDEN DEL DÍA en lugar de insertarla después de la "
      "diapositiva FACTORES"}},
    {"al_final",
     Nueva(6),
     0,
     {"Agregó la diapositiva nueva después de la diapositiva INFORMACIÓN GENERAL\vDE LA ORGANIZACIÓN en lugar de "
      "insertarla después de la diapositiva FACTORES"}},
    {"primera",
     Nueva(1),
     0,
     {"Agregó la diapositiva nueva antes de la diapositiva PC OFFICE en lugar de insertarla después de la "
      "diapositiva FACTORES"}},
    {"despues_de_factores_con_titulo",
     Y(Nueva(4), Titula(4, "Resultados")),
     0,
     {"Modificó la estructura original de la presentación(Ninguna diapositiva nueva tiene el título vacío). Por lo "
      "tanto este ejercicio no se evalúa"}},
    {"dos_nuevas",
     Y(Nueva(4), Nueva(5)),
     0,
     {"Modificó la estructura original de la presentación(Agregó 2 diapositivas). Por lo tanto este ejercicio no "
      "se evalúa"}},
    {"una_borrada",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(5).Delete(); },
     0,
     {"Modificó la estructura original de la presentación(Eliminó 1 diapositivas). Por lo tanto este ejercicio no "
      "se evalúa"}},
    {"reordenadas",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(3).MoveTo(2); },
     0,
     {"Modificó la estructura original de la presentación(Cambio el orden de las diapositivas). Por lo tanto este "
      "ejercicio no se evalúa"}},
    {"titulos_en_minusculas", Titula(3, "factores  "), 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    // A new slide without any shape has no title to read.
    {"despues_de_factores_en_blanco",
     Nueva(4, diapo::ppLayoutBlank),
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item035 : public ::testing::TestWithParam<Caso> {};
// The item number is written here and again in CasosDe, and the two have to change together.
TEST_P(Item035, Califica) { Comprueba(35, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item035, CasosDe(35, kCasos), NombreCaso);

}  // namespace
