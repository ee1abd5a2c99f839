// Item 20: slide 3 ("FACTORES") advancing after 10 seconds, on a scenario
// prepared with every slide advancing after 15.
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
INSTANTIATE_TEST_SUITE_P(Casos, Item020, ::testing::ValuesIn(kCasos20), NombreCaso);

}  // namespace
