/*
 * Checks the grading of a SmartArt pyramid filled in orange on slide 4. Diagrama builds the
 * candidate's action, the case table pairs it with a score and texts, and Comprueba receives one
 * case at a time with the item number. The cases vary slide, layout, colour and title, since the
 * expected diagnosis depends on how these faults combine.
 */
#include "office/slides/diagramas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// A SmartArt graphic of layout `disposicion` with three nodes filled in
// `relleno`, added to slide `n`.
std::function<void(BancoDiapo&)> Diagrama(long n, std::string disposicion, std::string relleno) {
    return [=](BancoDiapo& b) {
        // Three nodes from the start, so the loop fills them by index; their texts are "Nivel 1"
        // to "Nivel 3", and all share one fill.
        std::vector<diapo::NodoDeDiagrama> nodos(3);
        for (int i = 0; i < 3; ++i) {
            nodos[i].texto = "Nivel " + std::to_string(i + 1);
            nodos[i].relleno = relleno;
        }
        b.Presentacion().Slides().Item(n).Shapes().AddSmartArt(disposicion, 200, 150, 320, 240, nodos);
    };
}

// Expected for a wrong layout on another slide, as with cycle1 on slide 5; a wrong layout on slide
// 4 itself has a different text.
const std::string kNoPiramide = "El diagrama que insertó no corresponde a un diagrama de tipo piramidal.";

class Item013 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item013, Califica) { Comprueba(13, GetParam()); }

// On slide 3 a pyramid of the wrong colour expects two diagnoses joined in one text, the slide's
// first and the colour's after it.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item013,
    CasosDe(13, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Diagrama(4, "pyramid1", "FFC000"), 1, {""}},
        Caso{"otro_color", Diagrama(4, "pyramid1", "4F81BD"), 0,
             {"El diagrama que insertó no tiene un fondo con relleno solido color Naranja."}},
        // Any SmartArt graphic reads as mixed: an orange list is no pyramid.
        Caso{"otro_diagrama_naranja", Diagrama(4, "vList2", "FFC000"), 0,
             {"El objeto SmartArt que insertó no corresponde a una piramide básica."}},
        Caso{"cuadro_de_texto",
             [](BancoDiapo& b) {
                 b.Presentacion().Slides().Item(4).Shapes().AddTextbox(1, 100, 100, 200, 50).TextFrame().TextRange().Text(
                     "Pirámide");
             },
             0, {"El objeto que insertó no corresponde a un objeto SmartArt."}},
        Caso{"en_otra_diapositiva", Diagrama(3, "pyramid1", "FFC000"), 0,
             {"No agregó el diagrama tipo piramidal en la diapositiva 4. Dispositiva (3)"}},
        Caso{"en_otra_diapositiva_otro_color", Diagrama(3, "pyramid1", "4F81BD"), 0,
             {"No agregó el diagrama tipo piramidal en la diapositiva 4. Dispositiva (3)El diagrama que insertó no "
              "tiene un fondo naranja."}},
        Caso{"otro_diagrama_en_otra_diapositiva", Diagrama(5, "cycle1", "FFC000"), 0, {kNoPiramide}},
        Caso{"titulo_cambiado",
             [](BancoDiapo& b) {
                 // No diagram is added, yet the title's diagnosis is expected and not the one for
                 // an unsolved item.
                 b.Presentacion().Slides().Item(4).Shapes().Item(1).TextFrame().TextRange().Text("Resultados");
             },
             0, {"La diapositiva 4 no corresponde con la diapositiva ¿Cómo lo hicimos?."}},
        Caso{"titulo_en_minusculas",
             [](BancoDiapo& b) {
                 // The title differs in letter case alone, and the answer still scores 1.
                 b.Presentacion().Slides().Item(4).Shapes().Item(1).TextFrame().TextRange().Text("¿cómo lo hicimos?");
                 Diagrama(4, "pyramid1", "FFC000")(b);
             },
             1, {""}}}),
    NombreCaso);

}  // namespace
