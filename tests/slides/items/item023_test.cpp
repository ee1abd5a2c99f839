// Item 23: the comment of slide 4 made to start with "Importante: ".
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The wording the scenario starts with: writing it back unchanged is expected to read as unsolved,
// so replacing the comment earns nothing by itself.
const std::string kComentario = "Este es el sismo de mayor intensidad presentado este año";

// Finds the slide by position on every call, so after a move it returns the comments of whichever
// slide is then fourth.
diapo::Comments Comentarios(BancoDiapo& b) { return b.Presentacion().Slides().Item(4).Comments(); }

// The first comment of slide 4 rewritten as `texto` (where the editor puts
// an edited comment: at 0, 0).
std::function<void(BancoDiapo&)> Escribe(std::string texto) {
    return [texto](BancoDiapo& b) {
        // The slide has a single comment, so once it is deleted the added one is first. Without
        // the delete the old text would stay first and be the one graded.
        Comentarios(b).Item(1).Delete();
        Comentarios(b).Add(0, 0, "Centro de monitoreo", "CM", texto);
    };
}

// One blank or none after the colon passes, but two fail, and the feedback then quotes the comment
// with both blanks.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"correcta", Escribe("Importante: " + kComentario), 1, {""}},
    {"en_minusculas", Escribe("importante: este es el sismo de mayor intensidad presentado este año"), 1, {""}},
    {"sin_blanco_tras_los_dos_puntos", Escribe("Importante:" + kComentario), 1, {""}},
    {"reescrito_igual", Escribe(kComentario), 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"con_dos_blancos", Escribe("Importante:  " + kComentario), 0,
     {"El comentario que modificó (Importante:  " + kComentario + ") no corresponde a Importante: " + kComentario +
      "."}},
    {"al_final", Escribe(kComentario + " Importante:"), 0,
     {"El comentario que modificó (" + kComentario + " Importante:) no corresponde a Importante: " + kComentario +
      "."}},
    {"borrado", [](BancoDiapo& b) { Comentarios(b).Item(1).Delete(); }, 0,
     {"No existen comentarios en la diapositiva 4 (Sismos), por lo tanto este inciso no se evalúa."}},
    // Only the first comment is read.
    {"otro_comentario_agregado",
     [](BancoDiapo& b) { Comentarios(b).Add(0, 0, "Centro de monitoreo", "CM", "Importante: " + kComentario); }, 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    // The title is compared upper-cased and trimmed.
    {"titulo_en_mayusculas",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Item(4).Shapes().Item(1).TextFrame().TextRange().Text(" SISMOS MÁS IMPORTANTES ");
         // Escribe only builds the edit; the second pair of parentheses runs it on `b`.
         Escribe("Importante: " + kComentario)(b);
     },
     1, {""}},
    {"diapositivas_movidas",
     [](BancoDiapo& b) {
         // The comment is rewritten before the move because Escribe looks for slide 4, and after
         // MoveTo(5) another slide holds that position.
         Escribe("Importante: " + kComentario)(b);
         b.Presentacion().Slides().Item(4).MoveTo(5);
     },
     0, {"La diapositiva 4 no corresponde con la diapositiva SISMOS."}},
};

class Item023 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item023, Califica) { Comprueba(23, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item023, CasosDe(23, kCasos), NombreCaso);

}  // namespace
