#include <string_view>

#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate gives `fuente` to the first `cuantos` runs that carry a
// font of their own (all of them when negative), as the editor writes it.
std::function<void(BancoTexto&)> CambiaFuente(std::string fuente, int cuantos = -1) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        int hechos = 0;
        for (pugi::xpath_node x : d.Cuerpo().select_nodes(".//w:rFonts")) {
            if (cuantos >= 0 && hechos == cuantos) break;
            for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) x.node().attribute(a).set_value(fuente.c_str());
            ++hechos;
        }
        d.MarcarCambiado();
    };
}

class Item021 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item021, Califica) { Comprueba(21, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item021,
    CasosDe(21, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"correcta", CambiaFuente("Comic Sans MS"), 1, {""}},
                      Caso{"solo_el_primer_tramo", CambiaFuente("Comic Sans MS", 1), 0,
                           {"No modificó todas las instancias de la fuente VERDANA."}},
                      Caso{"otra_fuente", CambiaFuente("Arial"), 0, {"La fuente asignada (Arial) es incorrecta."}}}),
    NombreCaso);

// Only the bookmark's text counts: the last paragraph is Verdana outside it.
TEST(Item021Marcador, TheBookmarkHoldsTheFirstTwoParagraphsOnly) {
    BancoTexto b;
    b.Escenario(21);
    texto::Document& d = b.Documento();
    const texto::Bookmark m = d.Bookmarks().Item("VerFuente");
    EXPECT_EQ(d.Range(m.Start(), m.End()).Paragraphs().Count(), 2);
    CambiaFuente("Comic Sans MS", 5)(b);  // the bookmark's five runs
    const auto r = b.Califica(21);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(1), "");
}

}  // namespace
