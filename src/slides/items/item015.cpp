// Item 15: the transition with entry effect 2820 (wipe down) and the
// explosion sound on slides 1 to 5. The effect's diagnosis keeps the
// exercise's own wording.
#include "office/slides/efectos.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Counts the slides without a transition, then walks slides 1 to 5 comparing effect and sound, and
// stops at the first slide where either is wrong.
void Reactivo015(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    long sinEfecto = 0;
    const long n = diapositivas.Count();
    for (long i = 1; i <= n; ++i)
        if (diapositivas.Item(i).SlideShowTransition().EntryEffect() == diapo::ppEffectNone) ++sinEfecto;
    // The count runs over the whole presentation; in one of five slides, 5 means that none has an
    // effect.
    if (sinEfecto == 5) return c.Falla(1, kSinResolver);
    for (long i = 1; i <= 5; ++i) {
        const diapo::SlideShowTransition t = diapositivas.Item(i).SlideShowTransition();
        const diapo::SoundEffect sonido = t.SoundEffect();
        // The name is read only when a sound is set, and upper-cased so that "explode.wav" matches
        // too.
        const std::string nombre = sonido.Type() == diapo::ppSoundNone ? "" : UCase(sonido.Name());
        const bool efecto = t.EntryEffect() == diapo::ppEffectWipeDown;
        if (nombre == "EXPLODE.WAV" && efecto) {
            // Recorded again for each good slide; a later wrong one follows it with a failure and
            // returns.
            c.Acierto(1);
            continue;
        }
        // With both wrong, the effect's text comes first and the sound's is added to it.
        if (!efecto)
            c.Falla(1, "El efecto de transición que aplicó a la diapositiva No " + TextoDeNumero(i) +
                           " no corresponde al efecto Persianas Horizontales. ");
        if (nombre != "EXPLODE.WAV")
            c.AgregaFalla(1, "El sonido de transición que aplicó a la diapositiva No. " + TextoDeNumero(i) +
                                 "no corresponde al sonido explosión. ");
        return;
    }
}

}  // namespace tervoxa::diapocal::items
