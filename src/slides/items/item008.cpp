// Item 8: the title's animation on slide 5 removed, the text's kept.
#include "office/slides/efectos.hpp"
#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Reads the animation state of the title and the text on slide 5 up front, then sorts the
// combinations: everything as delivered, title no longer animated, title still animated. The order
// matters, since the last part relies on the untouched state having already returned.
void Reactivo008(Corrida& c) {
    diapo::Shapes formas = c.ActivePresentation().Slides().Item(5).Shapes();
    if (UCase(formas.Item(1).TextFrame().TextRange().Text()) != "RESUMEN")
        return c.Falla(1, "La diapositiva 5 no corresponde con la diapositiva RESUMEN. ");
    const diapo::AnimationSettings titulo = formas.Item(1).AnimationSettings();
    const diapo::AnimationSettings texto = formas.Item(2).AnimationSettings();
    const long a1 = titulo.Animate(), e1 = titulo.EntryEffect(), a2 = texto.Animate(), e2 = texto.EntryEffect();
    if (a1 == diapo::msoTrue && e1 == diapo::ppEffectSplitHorizontalOut && a2 == diapo::msoTrue &&
        e2 == diapo::ppEffectFlyFromRight)
        return c.Falla(1, kSinResolver);
    const char* const kTextoQuitado = "Eliminó el efecto al marcador de posición de texto.";
    const char* const kTextoCambiado = "Modificó el efecto al marcador de posición de texto.";
    // Animate at 0 is enough to count the title's animation as removed; its entry effect is not
    // consulted. The text must still be animated and fly in from the right for the item to be
    // right.
    if (a1 == 0) {
        if (a2 == 0)
            c.Falla(1, kTextoQuitado);
        else if (e2 != diapo::ppEffectFlyFromRight)
            c.Falla(1, kTextoCambiado);
        else
            c.Acierto(1);
        return;
    }
    if (e1 != diapo::ppEffectSplitHorizontalOut)
        c.Falla(1, "Modificó el efecto al marcador de posición del título, en lugar de eliminarlo.");
    // If the title kept its delivered effect, the difference lies in the text, because the fully
    // unchanged pair returned earlier.
    if (a2 == 0)
        c.Falla(1, kTextoQuitado);
    else if (e2 != diapo::ppEffectFlyFromRight)
        c.Falla(1, kTextoCambiado);
}

}  // namespace tervoxa::diapocal::items
