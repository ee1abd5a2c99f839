#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

std::function<void(BancoDiapo&)> Tamano(long tamano) {
    return [=](BancoDiapo& b) { b.Presentacion().PageSetup().SlideSize(tamano); };
}

// A size given by its measures only (no size type in the file), as the
// editor writes it.
std::function<void(BancoDiapo&)> Medidas(double ancho, double alto) {
    return [=](BancoDiapo& b) {
        diapo::PageSetup pagina = b.Presentacion().PageSetup();
        pagina.SlideWidth(ancho);
        pagina.SlideHeight(alto);
    };
}

const std::string kOtroTamano = "El tamaño de la diapositiva no corresponde a presentación en pantalla (16:10)";

class Item034 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item034, Califica) { Comprueba(34, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item034,
    CasosDe(34, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Tamano(diapo::ppSlideSizeOnScreen16x10), 1, {""}},
        // 10 x 6.25 in: the editor's "Presentación en pantalla (16:10)".
        Caso{"medidas_de_16_10_sin_tipo", Medidas(720, 450), 1, {""}},
        Caso{"cuatro_tercios_por_medidas", Medidas(720, 540), 0, {std::string(diapocal::kSinResolver)}},
        Caso{"pantalla_16_9", Tamano(diapo::ppSlideSizeOnScreen16x9), 0, {kOtroTamano}},
        // 28 x 17.5 cm, the editor's own "Screen 16:10": a custom size.
        Caso{"pantalla_16_10_de_28_cm", Medidas(793.7, 496.05), 0, {kOtroTamano}},
        Caso{"con_dos_incisos", Tamano(diapo::ppSlideSizeOnScreen16x10), 1, {"", ""}}}),
    NombreCaso);

}  // namespace
