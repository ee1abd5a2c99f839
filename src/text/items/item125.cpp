// Item 125: one text box of the "Cita Austera" kind (the double-bracket
// shape with text) at the end of the document, on its page 4. The page of
// the box's text is a question for the layout.
#include "office/text/formas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo125(Corrida& c) {
    const texto::Shapes formas = c.ActiveDocument().Shapes();
    const long n = formas.Count();
    if (n == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (n != 1) {
        c.Falla(1, "Agregó más de un cuadro de texto al documento actual.");
        return;
    }
    const texto::Shape caja = formas.Item(1);
    if (caja.AutoShapeType() != 26) {
        c.Falla(1, "El objeto que insertó no corresponde a un cuadro de texto 'Cita Austera'.");
        return;
    }
    const Variant pagina = caja.TextFrame().ContainingRange().Information(texto::wdActiveEndAdjustedPageNumber);
    if (CLng(pagina) == 4)
        c.Acierto(1);
    else
        c.Falla(1, "Insertó el cuadro de texto en la página " + CStr(pagina) +
                       ", en lugar de insertaló al final del documento.");
}

}  // namespace tervoxa::textocal::items
