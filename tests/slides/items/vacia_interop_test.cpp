// The exercises on "Vacia" done in LibreOffice Impress through its own
// commands on the scenario as the candidate gets it, saved by it as .pptx
// and graded as "Evaluar" grades them.
#include "slides/items/en_editor.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolverFormas = "Ejercicio sinresolver";

// Items 39 and 40: the rectangle without its line (line style: none), and
// with the editor's gradient.
TEST(VaciaEnEditor, Item039) {
    CompruebaEnEditor(39, {
                              {"correcta", R"([{"sin_linea": 1, "forma": 1}])", 1, ""},
                              {"el_circulo", R"([{"sin_linea": 1, "forma": 3}])", 0, kSinResolverFormas},
                              {"intacto", "[]", 0, kSinResolverFormas},
                          });
}

TEST(VaciaEnEditor, Item040) {
    CompruebaEnEditor(40, {
                              {"correcta", R"([{"degradado": 1, "forma": 1}])", 1, ""},
                              {"intacto", "[]", 0, kSinResolverFormas},
                          });
}

// Item 41: each shape alone centred on the slide with the editor's
// alignment commands; its 0.02-point offsets read as centred.
TEST(VaciaEnEditor, Item041) {
    CompruebaEnEditor(41, {
                              {"correcta",
                               R"([{"alinea": 1, "forma": 1}, {"alinea": 1, "forma": 2}, {"alinea": 1, "forma": 3}])",
                               1, ""},
                              {"sin_el_circulo", R"([{"alinea": 1, "forma": 1}, {"alinea": 1, "forma": 2}])", 0,
                               "No alineó el circulo verticalmente al centro de la diapositiva"},
                              {"intacto", "[]", 0, kSinResolverFormas},
                          });
}

// Item 11 untouched: the editor opens the presentation without slides with
// one empty slide and saves it so; that reads as untouched.
TEST(VaciaEnEditor, Item011SinTocar) {
    CompruebaEnEditor(11, {{"intacto", "[]", 0,
                            "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}});
}

}  // namespace
