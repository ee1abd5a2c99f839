// Item 53: the first row of the only table merged into one cell, centred.
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo053(Corrida& c) {
    texto::Tables tablas = c.ActiveDocument().Tables();
    const long cuantas = tablas.Count();
    if (cuantas != 1) {
        if (cuantas == 0)
            c.Falla(1, "No hay ninguna tabla en el documento. ");
        else
            c.Falla(1, "Existen (" + std::to_string(cuantas) + ") tablas en el documento. ");
        return;
    }
    const texto::Row primera = tablas(1).Rows()(1);
    const long celdas = primera.Cells().Count();
    // Two cells counts as not attempted, so the alignment is not looked at.
    if (celdas == 2) {
        c.Falla(1, kNoResuelto);
        return;
    }
    // The pass is entered before the two tests, which speak only on failure. Both run: a row of
    // three cells, not centred, gets the Falla and then the AgregaFalla.
    c.Acierto(1);
    if (celdas != 1)
        c.Falla(1, "La primera fila de la tabla tiene (" + std::to_string(celdas) + ") celdas. No fue combinada. ");
    // The alignment is read through the selection, so this must come first. It covers the first
    // cell only; in an unmerged row the others go unread.
    primera.Cells()(1).Select();
    if (CLng(c.App().Selection().ParagraphFormat().Alignment()) != texto::wdAlignParagraphCenter)
        c.AgregaFalla(1, "La alineación de la primera fila de la tabla no es correcta. ");
}

}  // namespace tervoxa::textocal::items
