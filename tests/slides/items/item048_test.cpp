/*
 * Gives a design to slide 1 alone or to the slide master and checks that item 48 awards the point
 * only for the master. The theme is recognised by the design's name without regard to case, and a
 * theme on the slide alone gets its own message, which differs for the right theme and a wrong
 * one.
 */
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slide 1 moved onto the presentation's design named `nombre`.
std::function<void(BancoDiapo&)> PrimeraCon(std::string nombre) {
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        // Designs count from 1. The first match is applied and ends the step, so the failure below
        // is reached only when no design has the name.
        for (long i = 1; i <= p.Designs().Count(); ++i)
            if (p.Designs().Item(i).Name() == nombre) return p.Slides().Item(1).Design(p.Designs().Item(i));
        FAIL() << "no design " << nombre;
    };
}

// The slide master's own theme becomes `nombre`.
std::function<void(BancoDiapo&)> PatronCon(std::string nombre) {
    // Renames the master's current design in place, so unlike PrimeraCon it does not need a design
    // of that name to exist already.
    return [=](BancoDiapo& b) { b.Presentacion().SlideMaster().Design().Name(nombre); };
}

class Item048 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item048, Califica) { Comprueba(48, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item048,
    CasosDe(48, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", PatronCon("Vértice"), 1, {""}},
        Caso{"en_minusculas", PatronCon("vértice"), 1, {""}},
        Caso{"solo_en_la_diapositiva", PrimeraCon("Vértice"), 0,
             {"Aplicó el tema vertice pero lo aplicó a las diapositivas en lugar de hacerlo al patrón de diapositivas"}},
        Caso{"otro_en_la_diapositiva", PrimeraCon("Mirador"), 0,
             {"Aplicó el tema MIRADOR a las diapositivas lo cual es incorrecto."}},
        Caso{"otro_en_el_patron", PatronCon("Viajes"), 0,
             {"El tema (VIAJES) que aplicó no corresponde con el solicitado VÉRTICE."}}}),
    NombreCaso);

}  // namespace
