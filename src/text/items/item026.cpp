// Item 26: the whole document's line spacing exactly 16 pt.
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Selects the whole text and reads its spacing rule before the points, because 16 points count
// only under the exact rule; under another rule the last branch answers.
void Reactivo026(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.WholeStory();
    const texto::ParagraphFormat f = s.ParagraphFormat();
    const double regla = CDbl(f.LineSpacingRule());
    // Kept as a Variant so that it can be compared as a number and also printed in the message.
    const Variant espacio = f.LineSpacing();
    if (regla == texto::wdLineSpaceSingle && CDbl(espacio) == 12) {
        c.Falla(1, kNoResuelto);
    } else if (regla == texto::wdLineSpaceExactly) {
        if (CDbl(espacio) == 16)
            c.Acierto(1);
        else
            c.Falla(1, "El interlineado que aplicó (" + CStr(espacio) + " pto.) no es correcto. ");
    } else {
        c.Falla(1, "El criterio EN del interlineado que aplicó no es correcto. ");
    }
}

}  // namespace tervoxa::textocal::items
