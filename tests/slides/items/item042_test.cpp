// Item 42: the text of the rectangle of slide 1 turned 90 degrees.
#include "slides/items/tres_formas_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

const std::string kOtraOrientacion =
    "Modificó la orientación del texto de la figura rectangular, pero no la giró 90 grados.";

// The lambda runs after Orienta has returned, so both numbers are captured by value. Shape 1 is
// the rectangle and shape 2 the triangle.
std::function<void(BancoDiapo&)> Orienta(long forma, long o) {
    return [=](BancoDiapo& b) { Forma(b, forma).TextFrame().Orientation(o); };
}

// Shape and value both count: orientation 3 scores on shape 1, while the same 3 on shape 2 reads
// as unresolved because the rectangle was left alone.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sinresolver"}},
    {"girado_90", Orienta(1, 3), 1, {""}},
    {"girado_270", Orienta(1, 2), 0, {kOtraOrientacion}},
    // The editor's vertical text, East Asian vertical.
    {"vertical_de_asia_oriental", Orienta(1, 4), 0, {kOtraOrientacion}},
    {"apilado", Orienta(1, 5), 0, {kOtraOrientacion}},
    {"girado_el_triangulo", Orienta(2, 3), 0, {"Ejercicio sinresolver"}},
};

class Item042 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item042, Califica) { Comprueba(42, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item042, CasosDe(42, kCasos), NombreCaso);

}  // namespace
