// Item 20: slide 3 ("FACTORES") advancing after 10 seconds, on a scenario
// prepared with every slide advancing after 15.
#include "office/slides/efectos.hpp"
#include "slides/items/avance_de_prueba.hpp"

namespace {

using namespace prueba_diapo;
using namespace avance_de_prueba;

const Caso kCasos20[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Avance({{3, 10}}), 1, {""}},
    // Whole seconds, a half to the even neighbour.
    {"diez_punto_cuatro_titulo_con_blanco", Titulo(3, "Factores ", Avance({{3, 10.4}})), 1, {""}},
    {"nueve_y_medio", Avance({{3, 9.5}}), 1, {""}},
    {"diez_y_medio", Avance({{3, 10.5}}), 1, {""}},
    {"once_y_medio", Avance({{3, 11.5}}), 0, {OtroTiempo(20, "11.5")}},
    {"doce", Avance({{3, 12}}), 0, {OtroTiempo(20, "12")}},
    {"titulo_cambiado", Titulo(3, "Resultados", Avance({{3, 10}})), 0, {kEstructura}},
    {"diez_en_la_2", Avance({{2, 10}}), 0, {OtraDiapositiva(20, 2)}},
    {"ocho_en_la_5", Avance({{5, 8}}), 0, {OtraDiapositiva(20, 5) + " " + OtroTiempo(20, "8")}},
    // The first other slide that changed is the one quoted.
    {"ocho_en_la_2_y_diez_en_la_4", Avance({{2, 8}, {4, 10}}), 0,
     {OtraDiapositiva(20, 2) + " " + OtroTiempo(20, "8")}},
    // 14.6 s is 15 whole seconds: the slide reads as prepared.
    {"casi_quince", Avance({{3, 14.6}}), 0, {kSinResolver}},
    {"sin_avance", Avance({{3, 0}}), 0, {OtroTiempo(20, "0")}},
};

class Item020 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item020, Califica) { Comprueba(20, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item020, CasosDe(20, kCasos20), NombreCaso);

// What the preparation of items 20 and 29 leaves: every slide advancing
// after 15 s and carrying an effect (without one the editor drops the
// time), and slide 4's title, the first shape, not a placeholder, so that
// the editor keeps its name "Rectangle 7".
TEST(EscenarioPcOffice, PreparadoParaLosTiempos) {
    for (int id : {20, 29}) {
        SCOPED_TRACE(id);
        BancoDiapo b;
        b.Escenario(id);
        diapo::Presentation& p = b.Presentacion();
        for (const diapo::Slide& s : p.Slides().Range()) {
            EXPECT_EQ(s.SlideShowTransition().AdvanceTime(), 15);
            EXPECT_EQ(s.SlideShowTransition().AdvanceOnTime(), diapo::msoTrue);
            EXPECT_NE(s.SlideShowTransition().EntryEffect(), diapo::ppEffectNone);
        }
        const diapo::Shape titulo = p.Slides().Item(4).Shapes().Item(1);
        EXPECT_EQ(titulo.Name(), "Rectangle 7");
        EXPECT_FALSE(titulo.EsMarcador());
    }
}

}  // namespace
