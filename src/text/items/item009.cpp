// Item 9: the heading "Introducción" (bookmark "intro" at its start) in the
// style Título 2.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Selects the text at the bookmark and judges its style only after confirming that it is still the
// heading, ignoring case; any other text there ends in the message that the item is not evaluated.
void Reactivo009(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "intro");
    // Twelve characters is the exact length of "Introducción".
    s.MoveRight(texto::wdCharacter, 12, texto::wdExtend);
    const bool esElTitulo = UCase(s.Text()) == UCase("Introducción");
    if (esElTitulo && UCase(s.Style()) == UCase("Normal")) {
        c.Falla(1, kNoResuelto);
    } else if (esElTitulo) {
        if (s.Style() == "Título 2")
            c.Acierto(1);
        else
            c.Falla(1, "El estilo aplicado (" + s.Style() + ") no corresponde al estilo TÌTULO 2");
    } else {
        c.Falla(1, "No existe el texto INTRODUCCIÓN por lo que la pregunta no se evalúa. ");
    }
}

}  // namespace tervoxa::textocal::items
