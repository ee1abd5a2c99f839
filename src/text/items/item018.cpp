// Item 18: the paragraph at the bookmark "Parrafo" moved to right below
// the subtitle ACTOS REGISTRADOS: the line above the paragraph's start is
// the subtitle. Lines are the editor's layout.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo018(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "Parrafo");
    s.MoveUp(texto::wdLine, 1);
    s.MoveRight(texto::wdCharacter, 17, texto::wdExtend);
    const std::string texto = s.Text();
    if (texto == "ACTOS REGISTRADOS")
        c.Acierto(1);
    else if (Replace(texto, "\r", "") == "Con objeto de pr")
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No movió de forma correcta el párrafo. ");
}

}  // namespace tervoxa::textocal::items
