/*
 * Runs exercise 117's grading on three headings that are restyled, rewritten or deleted. The edits
 * locate a heading by its current text, so in a chain of edits each step must name the text that
 * the previous one left.
 */
#include "runtime/cadenas.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The body paragraph reading `texto` exactly.
pugi::xml_node Encabezado(BancoTexto& b, std::string_view texto) {
    // The text is joined from every w:t at any depth, since a heading may be split into several
    // runs. The comparison is exact, case and accents included, and the first match wins.
    for (pugi::xml_node p : b.Documento().Cuerpo().children("w:p")) {
        std::string t;
        for (pugi::xpath_node n : p.select_nodes(".//w:t")) t += n.node().text().get();
        if (t == texto) return p;
    }
    // A null node tells the caller that no paragraph reads so.
    return {};
}

// The paragraph style `id` on each heading of `textos`.
std::function<void(BancoTexto&)> Estilo(std::vector<std::string> textos, std::string id) {
    return [=](BancoTexto& b) {
        for (const std::string& t : textos) {
            pugi::xml_node p = Encabezado(b, t);
            // A heading that is not found fails the test here and leaves the closure before the
            // document is marked as changed.
            ASSERT_TRUE(p) << t;
            // w:pStyle holds the style's id, not its display name: "Ttulo2" is "Título 2". The
            // paragraph must already have a w:pStyle, because pugixml ignores a set on a missing
            // attribute.
            p.child("w:pPr").child("w:pStyle").attribute("w:val").set_value(id.c_str());
        }
        b.Documento().MarcarCambiado();
    };
}
std::function<void(BancoTexto&)> Borra(std::vector<std::string> textos) {
    return [=](BancoTexto& b) {
        // Unlike in Estilo, a heading that is not found is passed over, as removing a null node
        // does nothing.
        for (const std::string& t : textos) b.Documento().Cuerpo().remove_child(Encabezado(b, t));
        b.Documento().MarcarCambiado();
    };
}
// The heading's text in small letters.
void EpicoEnMinusculas(BancoTexto& b) {
    // Only the first w:t is rewritten, so it must hold the whole word.
    Encabezado(b, "Épico").select_node(".//w:t").node().text().set("épico");
    b.Documento().MarcarCambiado();
}

const std::vector<std::string> kTres{"Épico", "Lírico", "Dramático"};
const std::string kIntacto(textocal::kNoResuelto);
const std::string kNoTodos = "No aplicó el estilo Título 1 a todos los párrafos Épico, Lírico y Dramático.";

class Item117 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item117, Califica) { Comprueba(117, GetParam()); }

// The order inside Luego matters. "uno_borrado" styles all three before deleting "Lírico", since
// Estilo would fail on a missing heading, and "otro_estilo" overwrites the "Ttulo1" it has just
// set on "Lírico".
INSTANTIATE_TEST_SUITE_P(
    Casos, Item117,
    CasosDe(117, {
        Caso{"intacto", nullptr, 0, {kIntacto}},
        Caso{"los_tres_en_titulo_1", Estilo(kTres, "Ttulo1"), 1, {""}},
        Caso{"en_minusculas_tambien", Luego(EpicoEnMinusculas, Estilo({"épico", "Lírico", "Dramático"}, "Ttulo1")), 1,
             {""}},
        // The last heading examined gives the diagnosis; the earlier ones in
        // "Título 1" do not make the item right.
        Caso{"el_ultimo_sin_cambiar", Estilo({"Épico", "Lírico"}, "Ttulo1"), 0, {kIntacto}},
        Caso{"uno_anterior_sin_cambiar", Estilo({"Épico", "Dramático"}, "Ttulo1"), 0, {kNoTodos}},
        Caso{"uno_borrado", Luego(Estilo(kTres, "Ttulo1"), Borra({"Lírico"})), 0, {kNoTodos}},
        Caso{"los_tres_borrados", Borra(kTres), 0,
             {"No se encontraron los párrafos Épico, Lírico y Dramático en el documento."}},
        // A third style stops the walk at its heading.
        Caso{"otro_estilo", Luego(Estilo(kTres, "Ttulo1"), Estilo({"Lírico"}, "Ttulo2")), 0,
             {"Aplicó el estilo Título 2 en lugar del estilo Título 1."}},
        Caso{"normal_en_el_primero", Estilo({"Épico"}, "Normal"), 0,
             {"Aplicó el estilo Normal en lugar del estilo Título 1."}}}),
    NombreCaso);

}  // namespace
