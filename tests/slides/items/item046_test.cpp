/*
 * Writes footers on the notes master, the slide master or both, and checks how item 46 grades
 * them. The notes master's footer stands for the one on the audience handouts, and it alone should
 * carry the text. Letter case is ignored, and the footer found is quoted in capitals in the
 * message.
 */
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

std::function<void(BancoDiapo&)> EnNotas(std::string texto) {
    return [=](BancoDiapo& b) { b.Presentacion().NotesMaster().HeadersFooters().Footer().Text(texto); };
}

// Sets the slide footer first and then reuses EnNotas, so both masters are written in a single
// step.
std::function<void(BancoDiapo&)> EnAmbos(std::string diapositivas, std::string notas) {
    return [=](BancoDiapo& b) {
        b.Presentacion().SlideMaster().HeadersFooters().Footer().Text(diapositivas);
        EnNotas(notas)(b);
    };
}

// Shared by two cases, since the message is the same whether or not the handouts also have the
// footer.
const std::string kEnDiapositivas =
    "Agregó un pie de página (TERVOXA QUENBRY) a las diapositivas, en lugar de solo agregarlo a los documentos para "
    "la audiencia.";

class Item046 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item046, Califica) { Comprueba(46, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item046,
    CasosDe(46, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", EnNotas("TERVOXA QUENBRY"), 1, {""}},
        Caso{"en_minusculas", EnNotas("Tervoxa Quenbry"), 1, {""}},
        Caso{"otro_texto", EnNotas("Tervoxa"), 0,
             {"El píe de página (TERVOXA) que agregó en los documentos para la audiencia no corresponde con TERVOXA "
              "QUENBRY"}},
        // The slides' footer decides whatever the handouts say.
        Caso{"tambien_en_diapositivas", EnAmbos("Tervoxa Quenbry", "Tervoxa Quenbry"), 0, {kEnDiapositivas}},
        Caso{"solo_en_diapositivas", EnAmbos("Tervoxa Quenbry", ""), 0, {kEnDiapositivas}}}),
    NombreCaso);

}  // namespace
