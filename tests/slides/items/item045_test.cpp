/*
 * Builds custom slide shows in the prepared presentation and checks the score and message that
 * item 45 gives each one. A case pairs a step with its expected result; steps are closures, so
 * they can be chained to change the slides after the show exists. The expected texts follow the
 * order of the checks: number of shows, name, number of slides, repeated slides, and last which
 * slides they are.
 */
#include <initializer_list>

#include "runtime/cadenas.hpp"

#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// A custom show named `nombre` of the slides at these positions, in this order.
std::function<void(BancoDiapo&)> Muestra(std::string nombre, std::vector<long> posiciones) {
    return [=](BancoDiapo& b) {
        std::vector<long> ids;
        // Positions become slide ids when the step runs, so they refer to the order at that
        // moment. Repeats are kept: {5, 1, 5} stores the id of slide 5 twice.
        for (long n : posiciones) ids.push_back(b.Presentacion().Slides().Item(n).SlideID());
        b.Presentacion().SlideShowSettings().NamedSlideShows().Add(nombre, ids);
    };
}

// Runs a before b. The cases rely on this order: the show must take its ids before slide 5 is
// moved or deleted.
std::function<void(BancoDiapo&)> Ambas(std::function<void(BancoDiapo&)> a, std::function<void(BancoDiapo&)> b) {
    return [=](BancoDiapo& x) {
        a(x);
        b(x);
    };
}

// The numbers are places within the show, not slide numbers: {5, 1, 5} is reported as 1 and 3.
std::string Identicas(int i, int j) {
    return "Las diapositivas " + std::to_string(i) + " y " + std::to_string(j) +
           " que agregó a la presentación personalizada son identicas, por lo tanto el este ejercicio no se evalúa.";
}
const std::string kOtras =
    "Las diapositivas agregadas a la presentación personalizada no corresponden a las diapositivas 1,2 y 5.";

class Item045 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item045, Califica) { Comprueba(45, GetParam()); }

// In the moved case the show still holds the same three slides, but the last of them now stands at
// position 3, so it no longer matches 1, 2 and 5. In the deleted case the show is intact and slide
// 5 is gone from the presentation, which ends in the not-evaluable text and a logged entry.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item045,
    CasosDe(45, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Muestra("ENSEÑANZA", {1, 2, 5}), 1, {""}},
        // Any case, any order.
        Caso{"minusculas_en_otro_orden", Muestra("Enseñanza", {5, 1, 2}), 1, {""}},
        Caso{"dos_presentaciones", Ambas(Muestra("Enseñanza", {1, 2, 5}), Muestra("Otra", {3})), 0,
             {"Creó 2 presentaciones personalizadas."}},
        Caso{"otro_nombre", Muestra("Capacitación", {1, 2, 5}), 0,
             {"Creó una presentación personalizada llamada (CAPACITACIÓN) en lugar de llamarla ENSEÑANZA"}},
        Caso{"cuatro_diapositivas", Muestra("Enseñanza", {1, 2, 3, 5}), 0,
             {"Agregó 4 diapositivas a la presentación personalizada ENSEÑANZA, en lugar de agregar 3 diapositivas."}},
        Caso{"primera_dos_veces", Muestra("Enseñanza", {1, 1, 2}), 0, {Identicas(1, 2)}},
        Caso{"primera_y_tercera_iguales", Muestra("Enseñanza", {5, 1, 5}), 0, {Identicas(1, 3)}},
        // Every pair is equal: the last pair's text stands.
        Caso{"una_diapositiva_tres_veces", Muestra("Enseñanza", {2, 2, 2}), 0, {Identicas(2, 3)}},
        Caso{"diapositivas_1_2_y_3", Muestra("Enseñanza", {1, 2, 3}), 0, {kOtras}},
        Caso{"diapositivas_1_2_y_4", Muestra("Enseñanza", {4, 1, 2}), 0, {kOtras}},
        // The slides move with their ids: the show holds the slides, not positions.
        Caso{"correcta_y_diapositivas_movidas",
             Ambas(Muestra("Enseñanza", {1, 2, 5}), [](BancoDiapo& b) { b.Presentacion().Slides().Item(5).MoveTo(3); }),
             0, {kOtras}},
        Caso{"quinta_diapositiva_borrada",
             Ambas(Muestra("Enseñanza", {1, 2, 3}), [](BancoDiapo& b) { b.Presentacion().Slides().Item(5).Delete(); }),
             0, {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}}}),
    NombreCaso);

}  // namespace
