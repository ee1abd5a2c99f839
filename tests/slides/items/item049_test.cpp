#include <initializer_list>

#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slide numbers on the slides at these positions only (the editor's
// Header and Footer dialog applied slide by slide).
std::function<void(BancoDiapo&)> NumerosEn(std::initializer_list<long> posiciones) {
    std::vector<long> p(posiciones);
    return [=](BancoDiapo& b) {
        for (long n : p) b.Presentacion().Slides().Item(n).HeadersFooters().SlideNumber().Visible(diapo::msoTrue);
    };
}

const std::string kEnTitulo =
    "Agregó el número de diapositiva, pero no activó la opción NO MOSTRAR EN DIAPOSITIVA DE TÍTULO.";

class Item049 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item049, Califica) { Comprueba(49, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item049,
    CasosDe(49, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        // Slides 1, 2 and 5 are on the title-slide layout.
        Caso{"correcta", NumerosEn({3, 4}), 1, {""}},
        Caso{"desde_el_patron_sin_las_de_titulo",
             [](BancoDiapo& b) {
                 diapo::HeadersFooters h = b.Presentacion().SlideMaster().HeadersFooters();
                 h.SlideNumber().Visible(diapo::msoTrue);
                 h.DisplayOnTitleSlide(diapo::msoFalse);
             },
             1, {""}},
        Caso{"en_todas", NumerosEn({1, 2, 3, 4, 5}), 0, {kEnTitulo}},
        Caso{"desde_el_patron_en_todas",
             [](BancoDiapo& b) {
                 b.Presentacion().SlideMaster().HeadersFooters().SlideNumber().Visible(diapo::msoTrue);
             },
             0, {kEnTitulo}},
        // Not on the first slide only: in this file slides 2 and 5 keep their
        // title-slide layout, so they are title slides too (the editor's own
        // file writes that layout with another type: its first slide alone
        // is the title slide there, as the interop cases show).
        Caso{"todas_menos_la_primera", NumerosEn({2, 3, 4, 5}), 0, {kEnTitulo}},
        Caso{"solo_en_una_de_titulo", NumerosEn({2}), 0, {std::string(diapocal::kSinResolver)}}}),
    NombreCaso);

}  // namespace
