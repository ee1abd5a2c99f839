#include "runtime/cadenas.hpp"
#include "text/items/waterloo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr std::string_view kWaterloo = "al sur del pueblo de Waterloo.";
constexpr std::string_view kHayeSainte = "Poco después de las seis";
constexpr std::string_view kDesenlace = "Quzmián se defendió";

// A next-page section break after the paragraph holding `texto`, its
// properties in an empty paragraph of their own (as LibreOffice writes a
// page break with a page style) or in that paragraph.
std::function<void(BancoTexto&)> Salto(std::string_view texto, bool propio = true) {
    return [=](BancoTexto& b) {
        pugi::xml_node p = ParrafoDeWaterloo(b.Documento(), texto);
        ASSERT_TRUE(p) << texto;
        TerminaSeccion(b.Documento(), p, propio);
    };
}
// Every section break of the document taken out but the last `quedan`.
std::function<void(BancoTexto&)> QuitaSaltos(int quitar) {
    return [=](BancoTexto& b) {
        for (int i = 0; i < quitar; ++i) {
            pugi::xml_node s = b.Documento().Cuerpo().select_node("w:p/w:pPr/w:sectPr").node();
            ASSERT_TRUE(s);
            s.parent().remove_child(s);
        }
        b.Documento().MarcarCambiado();
    };
}

const std::string kNoInserto = "No insertó el salto de sección para debajo del texto al sur del pueblo de Waterloo.";

class Item111 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item111, Califica) { Comprueba(111, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item111,
    CasosDe(111, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"salto_en_parrafo_propio", Salto(kWaterloo), 1, {""}},
        Caso{"salto_en_el_parrafo", Salto(kWaterloo, false), 1, {""}},
        // One paragraph too early or too late: the third section has 60 words
        // fewer or more than the range.
        Caso{"salto_un_parrafo_antes", Salto(kHayeSainte), 0, {kNoInserto}},
        Caso{"salto_tras_el_parrafo_en_columnas", Salto(kDesenlace), 0, {kNoInserto}},
        // The number told is that of the breaks the document has.
        Caso{"dos_saltos_mas", Luego(Salto(kWaterloo), Salto(kDesenlace)), 0, {"Insertó 4 saltos de sección."}},
        Caso{"sin_saltos", QuitaSaltos(2), 0, {"Eliminó 0 saltos de sección."}},
        Caso{"un_salto_menos", QuitaSaltos(1), 0, {"Eliminó 1 saltos de sección."}}}),
    NombreCaso);

// The preparation takes the phrase out of the document the candidate gets;
// the built scenario has it, after the place of the break.
TEST(Item111, LaPreparacionQuitaLaFrase) {
    constexpr std::string_view kFrase = " del más brillante general que ha dado la historia";
    BancoTexto b;
    b.Escenario(111);
    const std::string texto = b.Documento().Content().Text();
    EXPECT_EQ(InStr(texto, kFrase), 0);
    EXPECT_GT(InStr(texto, "carrera militar de Quzmián. Los pregoneros"), 0);
    const auto* e = escenarios_texto::Busca("ESCENARIOS", 1101);
    ASSERT_NE(e, nullptr);
    texto::Application app;
    const std::string original = app.Documents().Open("Waterloo.docx", escenarios_texto::Construye(*e)).Content().Text();
    EXPECT_GT(InStr(original, kFrase), InStr(original, kWaterloo));
}

}  // namespace
