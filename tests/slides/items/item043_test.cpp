// Item 43: the style "moderate effect, accent 3" on the triangle of slide 1:
// a gradient ending in the theme's accent 3.
#include "slides/items/tres_formas_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

const std::string kOtroEfecto =
    "Modificó el relleno de la figura triangular, pero no aplicó el efecto moderado énfasis 3.";

std::function<void(BancoDiapo&)> Rellena(long forma, std::string relleno) {
    return [=](BancoDiapo& b) { PonRelleno(b, forma, relleno); };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sinresolver"}},
    {"efecto_moderado_enfasis_3", Rellena(2, Degradado(DeTema("accent3"), DeTema("accent3"))), 1, {""}},
    // Only the last stop is looked at.
    {"degradado_a_enfasis_3", Rellena(2, Degradado(Rgb("FFFFFF"), DeTema("accent3"))), 1, {""}},
    {"efecto_moderado_enfasis_1", Rellena(2, Degradado(DeTema("accent3"), DeTema("accent1"))), 0, {kOtroEfecto}},
    // The same colour given by value is no theme colour.
    {"degradado_al_verde_de_enfasis_3", Rellena(2, Degradado(Rgb("9BBB59"), Rgb("9BBB59"))), 0, {kOtroEfecto}},
    {"solido_de_enfasis_3",
     Rellena(2, "<a:solidFill xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:schemeClr "
                "val=\"accent3\"/></a:solidFill>"),
     0, {"Ejercicio sinresolver"}},
    {"efecto_en_el_rectangulo", Rellena(1, Degradado(DeTema("accent3"), DeTema("accent3"))), 0,
     {"Ejercicio sinresolver"}},
};

class Item043 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item043, Califica) { Comprueba(43, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item043, CasosDe(43, kCasos), NombreCaso);

}  // namespace
