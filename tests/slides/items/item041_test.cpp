// Item 41: the three shapes of slide 1 centred on the slide both ways.
#include <array>

#include "slides/items/tres_formas_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

// Left and top of the rectangle, the triangle and the oval.
using Posiciones = std::array<std::array<double, 2>, 3>;
constexpr Posiciones kCentradas{{{300, 145}, {260, 145}, {235, 145}}};
constexpr Posiciones kPreparadas{{{100, 100}, {300, 200}, {400, 100}}};

std::function<void(BancoDiapo&)> Coloca(Posiciones pos) {
    return [pos](BancoDiapo& b) {
        for (long k = 1; k <= 3; ++k) {
            Forma(b, k).Left(pos[k - 1][0]);
            Forma(b, k).Top(pos[k - 1][1]);
        }
    };
}
// The prepared positions with the shapes centred one way only.
Posiciones CentradasEn(int eje) {
    Posiciones p = kPreparadas;
    for (int k = 0; k < 3; ++k) p[k][eje] = kCentradas[k][eje];
    return p;
}
Posiciones Con(Posiciones p, int forma, int eje, double v) {
    p[forma][eje] = v;
    return p;
}

const std::string kRectanguloV = "No alineó el rectangulo verticalmente al centro de la diapositiva";
const std::string kRectanguloH = "No alineó el rectangulo horizontalmente al centro de la diapositiva";
const std::string kTrianguloV = "No alineó el triangulo verticalmente al centro de la diapositiva";
const std::string kTrianguloH = "No alineó el triangulo horizontalmente al centro de la diapositiva";
const std::string kCirculoV = "No alineó el circulo verticalmente al centro de la diapositiva";
const std::string kCirculoH = "No alineó el circulo horizontalmente al centro de la diapositiva";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sinresolver"}},
    {"centradas", Coloca(kCentradas), 1, {""}},
    // The editor's own centring puts the shapes 0.02 points off; read to
    // the nearest eighth of a point they are centred.
    {"centradas_por_el_editor", Coloca({{{300.02, 145.02}, {260.02, 145.02}, {235.02, 145.02}}}), 1, {""}},
    // Centred one way only: each coordinate is centred or where it was, so
    // the first one not centred is named.
    {"solo_horizontal", Coloca(CentradasEn(0)), 0, {kRectanguloV}},
    {"solo_vertical", Coloca(CentradasEn(1)), 0, {kRectanguloH}},
    // A coordinate that is neither centred nor where it was goes first.
    {"triangulo_arriba_a_medias", Coloca(Con(CentradasEn(0), 1, 1, 170)), 0, {kTrianguloV}},
    {"triangulo_a_un_lado", Coloca(Con(kCentradas, 1, 0, 250)), 0, {kTrianguloH}},
    {"circulo_abajo", Coloca(Con(kCentradas, 2, 1, 150)), 0, {kCirculoV}},
    {"circulo_a_un_lado", Coloca(Con(kCentradas, 2, 0, 240)), 0, {kCirculoH}},
    {"circulo_movido_lo_demas_intacto", Coloca(Con(kPreparadas, 2, 0, 420)), 0, {kCirculoH}},
    {"rectangulo_movido_y_triangulo_centrado", Coloca(Con(Con(kPreparadas, 1, 0, 260), 0, 1, 120)), 0,
     {kRectanguloV}},
    {"solo_el_circulo_centrado", Coloca(Con(Con(kPreparadas, 2, 0, 235), 2, 1, 145)), 0, {kRectanguloV}},
};

class Item041 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item041, Califica) { Comprueba(41, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item041, CasosDe(41, kCasos), NombreCaso);

}  // namespace
