#include <map>

#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Left indents (twips) given to the bookmarked paragraphs, the rest untouched.
std::function<void(BancoTexto&)> Sangrias(std::map<std::string, int> sangrias) {
    return [=](BancoTexto& b) {
        for (const auto& [marcador, twips] : sangrias) {
            pugi::xml_node ppr =
                PropiedadesDe(b.Documento().Bookmarks().Item(marcador).Range().Paragraphs().First().Xml());
            ppr.remove_child("w:ind");
            ppr.append_child("w:ind").append_attribute("w:left") = twips;
        }
        b.Documento().MarcarCambiado();
    };
}

// The outline's indents: 21.6, 28.8 and 36 points for levels 1 to 3.
const std::map<std::string, int> kEsquema{{"e1", 432}, {"e2", 576}, {"e3", 720}, {"e5", 720},
                                          {"e7", 576}, {"e9", 576}};

std::map<std::string, int> Con(std::map<std::string, int> m, const std::string& marcador, int twips) {
    m[marcador] = twips;
    return m;
}

class Item008 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item008, Califica) { Comprueba(8, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item008,
    CasosDe(8, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"esquema", Sangrias(kEsquema), 1, {""}},
        // Eight paragraphs right and two wrong.
        Caso{"dos_sin_sangria", Sangrias(Con(Con(kEsquema, "e7", 0), "e9", 0)), 0,
             {"No aplicó correctamente el esquema numerado."}},
        // A body paragraph indented with the headings.
        Caso{"parrafo_sangrado", Sangrias(Con(kEsquema, "e4", 720)), 0,
             {"No aplicó correctamente el esquema numerado."}},
        // Right indents do not make up for a heading that lost its style.
        Caso{"titulo_sin_estilo",
             [](BancoTexto& b) {
                 Sangrias(kEsquema)(b);
                 PonEstilo(b.Documento(), "e3", "Normal");
             },
             0, {"No aplicó correctamente el esquema numerado."}}}),
    NombreCaso);

}  // namespace
