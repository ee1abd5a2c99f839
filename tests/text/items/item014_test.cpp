#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

std::function<void(BancoTexto&)> Abre(std::vector<long> paneles) {
    return [paneles](BancoTexto& b) {
        for (long i : paneles) b.App().TaskPanes.Item(i).Visible = true;
    };
}

constexpr long kFormato = 0;      // the formatting pane
constexpr long kUltimo = 20;      // the last pane there is

class Item014 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item014, Califica) { Comprueba(14, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item014,
    CasosDe(14, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"panel_de_referencia", Abre({texto::wdTaskPaneResearch}), 1, {""}},
        Caso{"referencia_y_otro", Abre({kFormato, texto::wdTaskPaneResearch}), 1, {""}},
        // The walk covers the panes from the first to the last.
        Caso{"el_primer_panel", Abre({kFormato}), 0, {"Abrió un panel pero no es el panel REFERENCIA."}},
        Caso{"el_ultimo_panel", Abre({kUltimo}), 0, {"Abrió un panel pero no es el panel REFERENCIA."}}}),
    NombreCaso);

// The research pane the candidate left open is closed by the grading; the others stay.
TEST(Item014Estado, ElPanelDeReferenciaQuedaCerrado) {
    BancoTexto b;
    b.Escenario(14);
    Abre({kFormato, texto::wdTaskPaneResearch})(b);
    EXPECT_EQ(b.Califica(14).puntaje, 1);
    EXPECT_FALSE(b.App().TaskPanes.Item(texto::wdTaskPaneResearch).Visible);
    EXPECT_TRUE(b.App().TaskPanes.Item(kFormato).Visible);
}

}  // namespace
