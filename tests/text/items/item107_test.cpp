#include "text/items/paginas_prueba.hpp"

namespace {

using namespace prueba_texto;

void SinFormato(BancoTexto& b) {
    pugi::xml_node s = b.Documento().Cuerpo().child("w:sectPr");
    s.remove_child("w:pgNumType");
    b.Documento().MarcarCambiado();
}

class Item107 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item107, Califica) { Comprueba(107, GetParam()); }

// Every number style of the table, in its order, and one outside it.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item107,
    CasosDe(107, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"romanos_mayusculas_1", Formato("upperRoman"), 0,
             {"Aplicó la númeración de página al formato I,II,III, ... en lugar del formato A, B, C, ..."}},
        Caso{"arabigos_0", Formato("decimal"), 0, {std::string(textocal::kNoResuelto)}},
        // A section without a number format numbers in arabic numerals.
        Caso{"sin_formato_0", SinFormato, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"entre_guiones_57", Formato("numberInDash"), 0,
             {"Aplicó la númeración de página al formato - 1 -, - 2 -, - 3 -, ... en lugar del formato A, B, C, "
              "..."}},
        Caso{"letras_minusculas_4", Formato("lowerLetter"), 0,
             {"Aplicó la númeración de página al formato a, b, c, ... en lugar del formato A, B, C, ..."}},
        Caso{"letras_mayusculas_3", Formato("upperLetter"), 1, {""}},
        Caso{"romanos_minusculas_2", Formato("lowerRoman"), 0,
             {"Aplicó la númeración de página al formato i, ii, iii, ... en lugar del formato A, B, C, ..."}},
        Caso{"otro_formato_14", Formato("decimalFullWidth"), 0,
             {"No aplicó la númeración de página al formato A, B, C, ..."}}}),
    NombreCaso);

// The item always works on "Galdino Morvasco", with one footer showing the
// page number; the view returns to the main document after the footer was
// opened.
TEST(Item107, EscenarioYVista) {
    BancoTexto b;
    b.Escenario(107);
    texto::Document& d = b.Documento();
    EXPECT_EQ(d.Name(), "Galdino Morvasco.doc");
    EXPECT_EQ(d.Sections().Count(), 1);
    EXPECT_NE(d.Sections().Item(1).Footers().Item(texto::wdHeaderFooterPrimary).Range().Text().find('1'),
              std::string::npos);
    Formato("upperLetter")(b);
    EXPECT_EQ(b.Califica(107).puntaje, 1);
    EXPECT_EQ(b.App().ActiveWindow().View.SeekView, texto::wdSeekMainDocument);
}

}  // namespace
