/*
 * Checks the grading of one transition effect and one sound applied to slides 1 to 5. Transiciones
 * and SinSonidoEn build the candidate's actions, and Efecto and Sonido the diagnosis for a given
 * slide. A wrong slide gets its effect diagnosed before its sound, and where all five are wrong
 * the expected text names slide 1 alone.
 */
#include "office/slides/efectos.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slides 1 to 5 with `efecto` and the sound `sonido` ("" none), but for
// slide `salvo`, left as it is.
std::function<void(BancoDiapo&)> Transiciones(long efecto, std::string sonido, long salvo = 0) {
    // With `salvo` at its default 0 no slide is skipped, because the loop starts at 1.
    return [=](BancoDiapo& b) {
        for (long i = 1; i <= 5; ++i) {
            if (i == salvo) continue;
            diapo::SlideShowTransition t = b.Presentacion().Slides().Item(i).SlideShowTransition();
            t.EntryEffect(efecto);
            // An empty name embeds nothing, which leaves the slide with the effect and whatever
            // sound it had.
            if (!sonido.empty()) t.IncrustarSonido(sonido, "RIFF");
        }
    };
}
// All five right, but slide `n` with only the effect.
std::function<void(BancoDiapo&)> SinSonidoEn(long n) {
    return [=](BancoDiapo& b) {
        // This call skips slide `n` altogether, effect included, so the effect has to be set on it
        // separately afterwards.
        Transiciones(diapo::ppEffectWipeDown, "EXPLODE.WAV", n)(b);
        b.Presentacion().Slides().Item(n).SlideShowTransition().EntryEffect(diapo::ppEffectWipeDown);
    };
}

std::string Efecto(int n) {
    return "El efecto de transición que aplicó a la diapositiva No " + std::to_string(n) +
           " no corresponde al efecto Persianas Horizontales. ";
}
std::string Sonido(int n) {
    return "El sonido de transición que aplicó a la diapositiva No. " + std::to_string(n) +
           "no corresponde al sonido explosión. ";
}
// Efecto and Sonido end in a blank for joining; the expected result has none at its end.
std::string Guardado(const std::string& s) { return Trim(s); }

class Item015 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item015, Califica) { Comprueba(15, GetParam()); }

// The sound is matched by file name without regard to case: explode.wav passes and explos.wav does
// not.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item015,
    CasosDe(15, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Transiciones(diapo::ppEffectWipeDown, "EXPLODE.WAV"), 1, {""}},
        Caso{"sonido_en_minusculas", Transiciones(diapo::ppEffectWipeDown, "explode.wav"), 1, {""}},
        Caso{"sin_sonido_en_la_4", SinSonidoEn(4), 0, {Guardado(Sonido(4))}},
        Caso{"nada_en_la_1", Transiciones(diapo::ppEffectWipeDown, "EXPLODE.WAV", 1), 0,
             {Guardado(Efecto(1) + Sonido(1))}},
        // The diagnosis names blinds, the check wants the wipe down.
        Caso{"persianas_horizontales", Transiciones(diapo::ppEffectBlindsHorizontal, "EXPLODE.WAV"), 0,
             {Guardado(Efecto(1))}},
        Caso{"sonido_del_editor", Transiciones(diapo::ppEffectWipeDown, "explos.wav"), 0, {Guardado(Sonido(1))}},
        Caso{"solo_el_efecto", Transiciones(diapo::ppEffectWipeDown, ""), 0, {Guardado(Sonido(1))}}}),
    NombreCaso);

}  // namespace
