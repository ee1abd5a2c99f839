/*
 * Checks that item 30 wants a Título 2 style on five bookmarked paragraphs and reports the first
 * wrong one. Estilos turns five style ids into a change that rewrites the paragraphs' XML, and the
 * table pairs such changes with the score and message expected.
 */
#include <array>

#include "office/text/marcadores.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Bookmark names in the order of the points: index 0 is point 1, so the order decides the number
// told in the diagnosis.
constexpr std::array<const char*, 5> kPuntos = {"in", "lati", "cuales", "ven", "con"};

// The candidate's paragraph style (its id) on points 1 to 5; nullptr leaves
// the point in Normal (Web). "Ttulo2Mas" is a style of the candidate's named
// "Título 2 resaltado".
std::function<void(BancoTexto&)> Estilos(std::array<const char*, 5> ids) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        escenarios_texto::EstiloDeParrafo(d, "Ttulo2Mas", "Título 2 resaltado", "Ttulo2");
        for (std::size_t i = 0; i < kPuntos.size(); ++i) {
            if (!ids[i]) continue;
            pugi::xml_node p = d.Bookmarks().Item(kPuntos[i]).Range().Paragraphs().First().Xml();
            // pugixml ignores set_value on a missing attribute, so the paragraph must already have
            // a w:pStyle; without one the edit would be lost with no error.
            p.child("w:pPr").child("w:pStyle").attribute("w:val").set_value(ids[i]);
        }
        d.MarcarCambiado();
    };
}

const char* const T2 = "Ttulo2";
// Starts with the parenthesis that closes the style's name: "(Normal (Web)" becomes "(Normal
// (Web)) no es correcto." Point 5 does not use it, as its message tells of no suspended check.
const std::string kSuspendida = ") no es correcto. Se suspendió la revisión.";

class Item030 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item030, Califica) { Comprueba(30, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item030,
    CasosDe(30, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Estilos({T2, T2, T2, T2, T2}), 1, {""}},
        Caso{"estilo_que_empieza_por_titulo_2", Estilos({"Ttulo2Mas", T2, "Ttulo2Mas", T2, "Ttulo2Mas"}), 1, {""}},
        Caso{"punto_1_sin_cambiar", Estilos({nullptr, T2, T2, T2, T2}), 0,
             {"El estilo del punto 1 (Normal (Web)" + kSuspendida}},
        Caso{"punto_3_en_titulo_1", Estilos({T2, T2, "Ttulo1", T2, T2}), 0,
             {"El estilo del punto 3 (Título 1" + kSuspendida}},
        Caso{"punto_5_en_normal", Estilos({T2, T2, T2, T2, "Normal"}), 0,
             {"El estilo del Punto 5 (Normal) no es correcto."}},
        // The first of several wrong points is the one told.
        Caso{"puntos_2_y_4_sin_cambiar", Estilos({T2, nullptr, T2, nullptr, T2}), 0,
             {"El estilo del punto 2 (Normal (Web)" + kSuspendida}}}),
    NombreCaso);

}  // namespace
