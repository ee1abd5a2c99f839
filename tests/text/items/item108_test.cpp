/*
 * Runs exercise 108's grading on documents that gain a number of floating pictures at the start.
 * The rows differ only in that number: 5 is expected to score, while 4 and 1 are each reported as
 * another cover type.
 */
#include "scenarios/texto/escenarios.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// `n` floating pictures put before the document's first paragraph, as a
// cover page brings its shapes.
std::function<void(BancoTexto&)> Formas(int n) {
    return [=](BancoTexto& b) {
        pugi::xml_node cuerpo = b.Documento().Cuerpo();
        for (int i = 0; i < n; ++i) {
            pugi::xml_document f;
            f.load_string(("<w:body xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                           escenarios_texto::ParrafoConImagenFlotante("Portada " + std::to_string(i), 100 + i) +
                           "</w:body>").c_str());
            // The copy belongs to the body's own document, so `f` can go at the end of each turn.
            // Each picture goes before the current first node, so Formas(4) leaves them in the
            // order 3, 2, 1, 0.
            cuerpo.insert_copy_before(f.document_element().first_child(), cuerpo.first_child());
        }
        b.Documento().MarcarCambiado();
    };
}

class Item108 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item108, Califica) { Comprueba(108, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item108,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Mofdificó alguna de las características de la portada"}},
        Caso{"contraste", Formas(5), 1, {""}},
        Caso{"rayas", Formas(4), 0, {"Insertó una portada de tipo Rayas"}},
        Caso{"cubiculos", Formas(1), 0, {"Insertó una portada de tipo Cubículos"}}),
    NombreCaso);

}  // namespace
