// The exercises on "Análisis" that the editor can do, done in LibreOffice
// Impress through its own commands on the scenario as the candidate gets
// it, saved by it as .pptx and graded as "Evaluar" grades them.
#include "slides/items/en_editor.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);

// Item 8: the title's entrance effect taken out of slide 5's sequence; the
// text's effect stays as the editor writes it back.
TEST(AnalisisEnEditor, Item008) {
    CompruebaEnEditor(8, {
                             {"correcta", R"([{"sin_animacion": 5, "forma": 1}])", 1, ""},
                             {"ambas_quitadas",
                              R"([{"sin_animacion": 5, "forma": 1}, {"sin_animacion": 5, "forma": 2}])", 0,
                              "Eliminó el efecto al marcador de posición de texto."},
                             {"intacto", "[]", 0, kSinResolver},
                         });
}

// Item 14: the automatic advance of the Slide Transition panel (the view
// comes from the editor's session, not from the file).
TEST(AnalisisEnEditor, Item014) {
    CompruebaEnEditor(
        14, {
                {"correcta", R"([{"avance": [1, 2, 3], "segundos": 3}])", 1, ""},
                {"diapositiva_2_a_5", R"([{"avance": [1, 3], "segundos": 3}, {"avance": [2], "segundos": 5}])", 0,
                 "El intervalo asignado a la diapositiva No 2 (Objetivos del análisis) de 5 segundos no corresponde "
                 "al solicitado de 3 segundos."},
                {"intacto", "[]", 0, kSinResolver},
            });
}

// Item 21: the slide size turned to portrait.
TEST(AnalisisEnEditor, Item021) {
    CompruebaEnEditor(21, {
                              {"correcta", R"([{"vertical": 1}])", 1, ""},
                              {"intacto", "[]", 0, kSinResolver},
                          });
}

// Item 26: the transition "Forma", variant "Más", written as the plus transition.
TEST(AnalisisEnEditor, Item026) {
    CompruebaEnEditor(
        26, {
                {"correcta", R"([{"transicion": [1, 2, 3, 4, 5], "tipo": "FOURBOXWIPE", "subtipo": "CORNERSOUT"}])", 1,
                 ""},
                {"sin_la_5", R"([{"transicion": [1, 2, 3, 4], "tipo": "FOURBOXWIPE", "subtipo": "CORNERSOUT"}])", 0,
                 "No aplicó el esquema de animación Formar una cruz a la diapositiva No 5."},
                {"intacto", "[]", 0, kSinResolver},
            });
}

}  // namespace
