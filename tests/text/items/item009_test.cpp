/*
 * Grades item 9 on documents in which the paragraph at the bookmark "intro" got another style,
 * another text or lost its bookmark. Each case joins such an edit to the score and diagnosis
 * expected, and the parameterized test passes it to Comprueba with the item number.
 */
#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class Item009 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item009, Califica) { Comprueba(9, GetParam()); }

// Takes the style's id, not the name the user sees: "Ttulo1" goes in here and the diagnosis for it
// reads "Título 1".
const auto kEstilo = [](const char* id) { return [id](BancoTexto& b) { PonEstilo(b.Documento(), "intro", id); }; };

INSTANTIATE_TEST_SUITE_P(
    Casos, Item009,
    CasosDe(9, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"titulo_2", kEstilo("Ttulo2"), 1, {""}},
        // The text is compared in capitals, the style exactly.
        Caso{"titulo_2_en_minusculas",
             [](BancoTexto& b) {
                 PonTexto(b.Documento(), "intro", "introducción");
                 PonEstilo(b.Documento(), "intro", "Ttulo2");
             },
             1, {""}},
        Caso{"otro_estilo", kEstilo("Ttulo1"), 0,
             {"El estilo aplicado (Título 1) no corresponde al estilo TÌTULO 2"}},
        Caso{"sin_el_titulo",
             [](BancoTexto& b) { PonTexto(b.Documento(), "intro", "Presentación"); }, 0,
             {"No existe el texto INTRODUCCIÓN por lo que la pregunta no se evalúa."}},
        // Without the bookmark there is nothing to grade: every row says so.
        Caso{"sin_marcador",
             [](BancoTexto& b) {
                 // The paragraph is reached through the bookmark, so it has to be fetched before
                 // the bookmark goes. Start and end are both removed, leaving no half of the pair
                 // behind.
                 pugi::xml_node p = b.Documento().Bookmarks().Item("intro").Range().Paragraphs().First().Xml();
                 p.remove_child(p.child("w:bookmarkStart"));
                 p.remove_child(p.child("w:bookmarkEnd"));
                 b.Documento().MarcarCambiado();
             },
             0,
             {"No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea."},
             {"CalificaReactivo"}}}),
    NombreCaso);

}  // namespace
