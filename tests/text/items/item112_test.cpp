#include "runtime/cadenas.hpp"
#include "text/items/waterloo_prueba.hpp"
#include "text/prueba_texto.hpp"
#include "text/rutinas_columnas.hpp"

namespace {

using namespace prueba_texto;

constexpr std::string_view kDesenlace = "El desenlace";

// The paragraph in a continuous section of `columnas` columns of its own:
// the section before it ends at the heading "El desenlace", its own at the
// paragraph; the properties in empty paragraphs of their own (as
// LibreOffice writes them) or in those paragraphs.
std::function<void(BancoTexto&)> Columnas(int columnas, bool propio = true) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node parrafo = ParrafoDeWaterloo(d, "Quzmián se defendió");
        ASSERT_TRUE(parrafo);
        TerminaSeccion(d, parrafo, propio, columnas, "continuous");
        TerminaSeccion(d, ParrafoDeWaterloo(d, kDesenlace), propio, 1, "continuous");
    };
}
// The whole last section, the paragraph among others, in two columns.
void TodaLaSeccion(BancoTexto& b) {
    pugi::xml_node s = b.Documento().Cuerpo().child("w:sectPr");
    s.remove_child("w:cols");
    s.append_child("w:cols").append_attribute("w:num") = 2;
    b.Documento().MarcarCambiado();
}

class Item112 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item112, Califica) { Comprueba(112, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item112,
                         CasosDe(112, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"dos_columnas_propiedades_aparte", Columnas(2), 1, {""}},
                                           Caso{"dos_columnas_propiedades_en_el_parrafo", Columnas(2, false), 1, {""}},
                                           Caso{"tres_columnas", Columnas(3), 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"toda_la_seccion", TodaLaSeccion, 0,
                                                {std::string(textocal::kNoResuelto)}}}),
                         NombreCaso);

// The scenario's paragraph is the one the check looks for, 763 characters long.
TEST(Item112, ElParrafoDelEscenario) {
    BancoTexto b;
    b.Escenario(112);
    EXPECT_EQ(Len(textocal::kParrafoEnColumnas), 763);
    std::string conMarca(textocal::kParrafoEnColumnas);
    conMarca.append("\r");
    bool esta = false;
    texto::Paragraphs ps = b.Documento().Paragraphs();
    for (long i = 1; i <= ps.Count(); ++i) esta = esta || ps.Item(i).Range().Text() == conMarca;
    EXPECT_TRUE(esta);
}

}  // namespace
