// Item 1: slide 2 ("REPORTE SISMOLÓGICO") on the two-content layout, the
// text of its third placeholder anchored in the middle.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"
#include "slides/items/orden_diapositivas.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Grades slide 2 through a chain of checks in which each relies on the one before: the title
// proves it is the right slide, then come the layout, the shape count and finally the anchor of
// the third placeholder. The first miss decides the diagnosis.
constexpr long kAnclaMedio = 3;
}  // namespace

void Reactivo001(Corrida& c) {
    const diapo::Slide s = c.ActivePresentation().Slides().Item(2);
    if (Trim(UCase(s.Shapes().Item(1).TextFrame().TextRange().Text())) != "REPORTE SISMOLÓGICO")
        return c.Falla(1, kOrdenModificado);
    const long diseno = s.Layout();
    if (diseno == diapo::ppLayoutTwoObjects) {
        // The third placeholder is read only when the slide holds exactly four shapes, so an added
        // or deleted box gets its own diagnosis and the anchor is not judged.
        if (s.Shapes().Count() != 4)
            c.Falla(1, "Debido a que ha agregado ó eliminado uno o más cuadros de texto, este inciso no se evalúa. ");
        else if (s.Shapes().Placeholders(3).TextFrame().VerticalAnchor() == kAnclaMedio)
            c.Acierto(1);
        else
            c.Falla(1, "LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO. ");
    } else if (diseno == diapo::ppLayoutObject) {
        // This layout counts as the untouched state; the anchor is not looked at here, even if it
        // was changed.
        c.Falla(1, kSinResolver);
    } else {
        c.Falla(1, "No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS. ");
    }
}

}  // namespace tervoxa::diapocal::items
