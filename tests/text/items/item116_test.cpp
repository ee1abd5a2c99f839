/*
 * Runs exercise 116's grading on comments attached to a word, varying the word, the comment's text
 * and how many comments there are.
 */
#include "text/items/waterloo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

std::function<void(BancoTexto&)> Comenta(std::string palabra, std::string texto) {
    return [=](BancoTexto& b) { ComentaPalabra(b.Documento(), palabra, texto); };
}

class Item116 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item116, Califica) { Comprueba(116, GetParam()); }

// "investigar palabra" is 10 + 1 + 7 = 18 characters. In the row with blanks the text ends in a
// space, so it can match only if the outer blanks are dropped before the last 18 are taken, and
// only if case is ignored. "dos_comentarios" adds two comments, yet the number expected in its
// message is 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item116,
    CasosDe(116, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"comentario_pedido", Comenta("pregoneros", "Investigar palabra"), 1, {""}},
        Caso{"en_minusculas_con_blancos", Comenta("pregoneros", "  investigar palabra "), 1, {""}},
        // Only the last 18 characters must read so.
        Caso{"texto_que_termina_asi", Comenta("pregoneros", "Por favor, investigar palabra"), 1, {""}},
        // The word with the blank after it is still the word.
        Caso{"palabra_con_su_blanco", Comenta("pregoneros ", "Investigar palabra"), 1, {""}},
        Caso{"otro_texto", Comenta("pregoneros", "Revisar"), 0,
             {"El comentario establecido (Revisar) no es correcto."}},
        Caso{"otra_palabra", Comenta("Bruselas", "Investigar palabra"), 0,
             {"El comentario no esta asociado al texto PREGONEROS"}},
        Caso{"dos_comentarios",
             Luego(Comenta("pregoneros", "Investigar palabra"), Comenta("Bruselas", "Investigar palabra")), 0,
             {"Agregó 1 comentario(s) en el documento actual por lo que NO se puede evaluar este inciso."}}}),
    NombreCaso);

}  // namespace
