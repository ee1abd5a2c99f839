// The exercises on "PC Office" that the editor can do, done in LibreOffice
// Impress through its own commands on the scenario as the candidate gets
// it (prepared for the item), saved by it as .pptx and graded as
// "Evaluar" grades them. Skipped when soffice or python3-uno is missing.
#include "slides/items/en_editor.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);

// Items 20 and 29: the automatic advance of one slide (Transición de
// diapositiva); the editor keeps the prepared 15 s of the other slides,
// which all carry an effect.
TEST(PcOfficeEnEditor, Item020) {
    CompruebaEnEditor(20, {
                              {"intacto", "[]", 0, kSinResolver},
                              {"correcta", R"([{"avance": 3, "segundos": 10}])", 1, ""},
                              {"en_la_2", R"([{"avance": 2, "segundos": 10}])", 0,
                               "No asignó el tiempo de transición a la diapositiva 3. (Diapositiva 2)."},
                          });
}

TEST(PcOfficeEnEditor, Item029) {
    CompruebaEnEditor(29, {
                              {"correcta", R"([{"avance": 4, "segundos": 7}])", 1, ""},
                              {"ocho", R"([{"avance": 4, "segundos": 8}])", 0,
                               "El tiempo de transición (8) no corresponde a 7 segundos."},
                          });
}

// Item 24: EMBARQUES cut and pasted as the list's first line; the editor
// writes the list paragraph by paragraph.
TEST(PcOfficeEnEditor, Item024) {
    CompruebaEnEditor(24, {
                              {"intacto", "[]", 0, kSinResolver},
                              {"correcta", R"([{"al_inicio": 2, "forma": 2, "parrafo": 4}])", 1, ""},
                              {"fletes", R"([{"al_inicio": 2, "forma": 2, "parrafo": 5}])", 0,
                               "El texto con viñeta que apararece en primer lugar (Fletes) no corresponde con "
                               "Embarques."},
                          });
}

// Item 25: the numbering "1) 2) 3)" on slide 3's list; untouched, the
// picture bullets the editor keeps send the item to slide 2's list.
TEST(PcOfficeEnEditor, Item025) {
    CompruebaEnEditor(25, {
                              {"intacto", "[]", 0, kSinResolver},
                              {"correcta", R"([{"numera": 3, "forma": 2}])", 1, ""},
                              {"en_la_diapositiva_2", R"([{"al_inicio": 2, "forma": 2, "parrafo": 4}])", 0,
                               "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se "
                               "evalúa"},
                          });
}

// Item 33: the lines of slide 3's list demoted (Degradar): the editor
// writes them at level 2 with the master's character bullet.
TEST(PcOfficeEnEditor, Item033) {
    CompruebaEnEditor(33, {
                              {"intacto", "[]", 0, kSinResolver},
                              {"correcta", R"([{"degrada": 3, "forma": 2}])", 1, ""},
                          });
}

}  // namespace
