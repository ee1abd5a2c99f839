/*
 * Tests item 26, which wants one transition effect on all five slides. The helpers build edits
 * that reach slides by position and run later on the scenario's presentation. Where the effect is
 * missing, the expected feedback names the first slide without it.
 */
#include "office/slides/efectos.hpp"
#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slides 1 to `hasta` with the transition `efecto`.
std::function<void(BancoDiapo&)> Transicion(long hasta, long efecto = diapo::ppEffectPlusOut) {
    return [=](BancoDiapo& b) {
        for (long i = 1; i <= hasta; ++i) b.Presentacion().Slides().Item(i).SlideShowTransition().EntryEffect(efecto);
    };
}

std::function<void(BancoDiapo&)> Vaciada(long n) {
    return [=](BancoDiapo& b) {
        // All five slides get the right effect first, so the emptied slide is the only fault.
        Transicion(5)(b);
        diapo::Shapes formas = b.Presentacion().Slides().Item(n).Shapes();
        // Deletes from the last shape down because each removal renumbers the shapes after it.
        // Counting up over three shapes would remove the first and third, then ask for a third
        // that is gone.
        for (long i = formas.Count(); i >= 1; --i) formas.Item(i).Delete();
    };
}

std::string SinCruz(int n) {
    return "No aplicó el esquema de animación Formar una cruz a la diapositiva No " + std::to_string(n) + ".";
}

class Item026 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item026, Califica) { Comprueba(26, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item026,
    CasosDe(26, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Transicion(5), 1, {""}},
        Caso{"diapositiva_5_sin_efecto", Transicion(4), 0, {SinCruz(5)}},
        Caso{"otra_transicion", Transicion(5, diapo::ppEffectWipeDown), 0, {SinCruz(1)}},
        // An empty slide ends the item even after slide 1 passed.
        Caso{"diapositiva_2_vaciada", Vaciada(2), 0,
             {"En la diapositiva No 2 no existe ningun objeto, por lo tanto esta pregunta no se evalúa."}},
        // With a sixth slide the five slides without effect are no longer the whole presentation.
        Caso{"sexta_diapositiva_sin_efectos",
             [](BancoDiapo& b) { b.Presentacion().Slides().Add(6, diapo::ppLayoutTitle); }, 0, {SinCruz(1)}},
        Caso{"cuatro_diapositivas",
             [](BancoDiapo& b) {
                 // The remaining four slides are right, so the missing fifth alone makes the item
                 // impossible to grade.
                 Transicion(4)(b);
                 b.Presentacion().Slides().Item(5).Delete();
             },
             0, {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}}}),
    NombreCaso);

}  // namespace
