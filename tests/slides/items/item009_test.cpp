// Item 9: the comment "¡Mejor!" on slide 1 at the slide's own comment
// position (1.25, 1.25 points).
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

std::function<void(BancoDiapo&)> Comenta(std::string texto, double izquierda = 1.25, double arriba = 1.25,
                                         long diapositiva = 1) {
    return [=](BancoDiapo& b) {
        b.Presentacion().Slides().Item(diapositiva).Comments().Add(izquierda, arriba, "Candidato", "C", texto);
    };
}

const std::string kSinAsociar = "Agregó el comentario pero no lo asocio a la diapositiva.";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"correcta", Comenta("¡Mejor!"), 1, {""}},
    {"en_minusculas", Comenta("¡mejor!"), 1, {""}},
    {"otro_texto", Comenta("¡Muy bien!"), 0, {"El comentario que agregó (¡Muy bien!) no corresponde a ¡Mejor!."}},
    {"sin_signos", Comenta("Mejor"), 0, {"El comentario que agregó (Mejor) no corresponde a ¡Mejor!."}},
    // Where the editor puts every comment.
    {"en_el_origen", Comenta("¡Mejor!", 0, 0), 0, {kSinAsociar}},
    {"a_un_lado", Comenta("¡Mejor!", 1.25, 200), 0, {kSinAsociar}},
    {"en_otra_diapositiva", Comenta("¡Mejor!", 1.25, 1.25, 2), 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    // The title is the slide's 33rd shape and is compared exactly.
    {"titulo_en_mayusculas",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Item(1).Shapes().Item(33).TextFrame().TextRange().Text("PLAN DE MERCADOTECNIA");
         Comenta("¡Mejor!")(b);
     },
     0, {"La diapositiva 1 no corresponde con la diapositiva PLAN DE MERCADOTECNIA."}},
    {"diapositivas_movidas",
     [](BancoDiapo& b) {
         Comenta("¡Mejor!")(b);
         b.Presentacion().Slides().Item(1).MoveTo(2);
         // The slide now first has 33 shapes too, the last one a tile.
         for (int i = 0; i < 31; ++i) b.Presentacion().Slides().Item(1).Shapes().AddShape(1, 0, 0, 10, 10);
     },
     0, {"La diapositiva 1 no corresponde con la diapositiva PLAN DE MERCADOTECNIA."}},
};

class Item009 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item009, Califica) { Comprueba(9, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item009, CasosDe(9, kCasos), NombreCaso);

}  // namespace
