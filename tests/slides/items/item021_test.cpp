/*
 * Runs item 21 against a presentation left alone, turned to portrait through its orientation
 * property, or given an explicit page size in points. Both ways to portrait score 1, while a
 * landscape page of another size still reads as unsolved.
 */
#include "office/slides/numeros.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Captures both sizes by value, since the returned edit runs after this call has ended.
std::function<void(BancoDiapo&)> Tamano(double ancho, double alto) {
    return [=](BancoDiapo& b) {
        b.Presentacion().PageSetup().SlideWidth(ancho);
        b.Presentacion().PageSetup().SlideHeight(alto);
    };
}

class Item021 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item021, Califica) { Comprueba(21, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item021,
    CasosDe(21, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta",
             [](BancoDiapo& b) { b.Presentacion().PageSetup().SlideOrientation(diapo::msoOrientationVertical); }, 1,
             {""}},
        // The editor's portrait page: 19.05 x 25.4 cm.
        Caso{"vertical_por_tamano", Tamano(540, 720), 1, {""}},
        Caso{"otro_tamano_horizontal", Tamano(792, 612), 0, {std::string(diapocal::kSinResolver)}}}),
    NombreCaso);

}  // namespace
