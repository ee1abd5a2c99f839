// The exercises on "Sismos" that the editor can do, done in LibreOffice
// Impress through its own commands on the scenario as the candidate gets
// it, saved by it as .pptx and graded as "Evaluar" grades them.
#include "slides/items/en_editor.hpp"

namespace {

using namespace prueba_diapo;

// Item 1: the slide layout "Título y contenido 2" (Disposición de
// diapositiva, layout 3), then the right content box selected and its text
// centred vertically (Centrar verticalmente, .uno:CellVertCenter). The
// editor adds both content boxes after the slide's text, as the fourth and
// third shapes, the right one last.
TEST(SismosEnEditor, Item001) {
    const std::string kSinCentrar =
        "LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO.";
    CompruebaEnEditor(1, {
                             {"correcta", R"([{"diseno": 2, "numero": 3}, {"centra": 2, "forma": 4}])", 1, ""},
                             {"sin_centrar", R"([{"diseno": 2, "numero": 3}])", 0, kSinCentrar},
                             {"centrado_el_izquierdo", R"([{"diseno": 2, "numero": 3}, {"centra": 2, "forma": 3}])", 0,
                              kSinCentrar},
                             {"solo_el_titulo", R"([{"diseno": 2, "numero": 19}])", 0,
                              "No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS."},
                             // The editor saves this slide, whose text is not in its
                             // content placeholder, on a blank-type layout.
                             {"intacto", "[]", 0, "No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS."},
                         });
}

// Item 23: the text of slide 4's comment rewritten in place (the editor
// moves the comment to 0, 0, which the item does not read).
TEST(SismosEnEditor, Item023) {
    const std::string kComentario = "Este es el sismo de mayor intensidad presentado este año";
    CompruebaEnEditor(23, {
                              {"correcta", R"([{"comentario": 4, "texto": "Importante: )" + kComentario + R"("}])", 1,
                               ""},
                              {"intacto", "[]", 0,
                               "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta "
                               "esperada"},
                              {"otro_texto", R"([{"comentario": 4, "texto": "Revisar"}])", 0,
                               "El comentario que modificó (Revisar) no corresponde a Importante: " + kComentario +
                                   "."},
                          });
}

}  // namespace
