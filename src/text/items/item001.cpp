// Item 1: a 6 pt shadowed box border on the paragraph at the bookmark "primero".
#include "office/text/formato.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::textocal::items {

void Reactivo001(Corrida& c) {
    const texto::Borders bordes = VeAlMarcador(c, "primero").ParagraphFormat().Borders();
    // The sides (positions 1 to Count - 2): the first one missing is the
    // starting state, a later one a border that is not a box.
    const long lados = bordes.Count() - 2;
    long falta = 0;
    for (long i = 1; i <= lados && falta == 0; ++i)
        if (!bordes.Item(i).Visible()) falta = i;
    if (lados < 1 || falta == 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (falta > 1) {
        c.Falla(1, "El tipo de borde no corresponde con el valor TODOS. ");
        return;
    }
    const texto::Borders primero = c.ActiveDocument().Paragraphs().First().Format().Borders();
    const long ancho = primero.OutsideLineWidth();
    if (ancho != 48)
        c.Falla(1, "El ancho establecido al borde (" + AnchoDeBorde(c.ctx, ancho) + ")  no es de 6 pto. ");
    else if (primero.Shadow())
        c.Acierto(1);
    else
        c.Falla(1, "El tipo de borde aplicado no corresponde al valor SOMBRA. ");
}

}  // namespace tervoxa::textocal::items
