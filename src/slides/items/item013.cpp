// Item 13: an orange basic pyramid (SmartArt) on slide 4.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Judges a graphic expected as the third shape of slide 4, once the title has confirmed the slide.
// When that slide still has just two shapes, the other slides are searched so that a misplaced
// graphic gets a diagnosis of its own; otherwise the third shape is tested for type, diagram kind
// and fill.
constexpr long kNaranja = 49407;  // RGB 255, 192, 0
}  // namespace

void Reactivo013(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    diapo::Shapes cuarta = p.Slides().Item(4).Shapes();
    if (UCase(cuarta.Item(1).TextFrame().TextRange().Text()) != UCase("¿Cómo lo hicimos?")) {
        c.Falla(1, "La diapositiva 4 no corresponde con la diapositiva ¿Cómo lo hicimos?. ");
        return;
    }
    if (cuarta.Count() == 2) {
        // Nothing added to slide 4: a graphic put on another slide.
        const long n = p.Slides().Count();
        // The search runs in slide and shape order and judges only the first SmartArt graphic
        // found, so later ones do not affect the result.
        for (long i = 1; i <= n; ++i) {
            if (i == 4) continue;
            diapo::Shapes formas = p.Slides().Item(i).Shapes();
            const long m = formas.Count();
            for (long j = 1; j <= m; ++j) {
                diapo::Shape g = formas.Item(j);
                if (g.Type() != diapo::msoSmartArt) continue;
                if (g.Diagram().Type() == diapo::msoDiagramPyramid)
                    c.Falla(1, "No agregó el diagrama tipo piramidal en la diapositiva 4. Dispositiva (" +
                                   std::to_string(i) + ")");
                else
                    c.Falla(1, "El diagrama que insertó no corresponde a un diagrama de tipo piramidal. ");
                // Red sits in the low byte of the colour number: 255 + 192 * 256 + 0 * 65536 =
                // 49407. Here the colour is checked whatever the kind, so both diagnoses can
                // appear together.
                if (g.Fill().ForeColor().RGB() != kNaranja)
                    c.AgregaFalla(1, "El diagrama que insertó no tiene un fondo naranja. ");
                return;
            }
        }
        // Reached only when no other slide holds a SmartArt graphic either.
        c.Falla(1, kSinResolver);
        return;
    }
    diapo::Shape g = cuarta.Item(3);
    // The type comes first because Diagram() is asked for only on a SmartArt shape. The chain
    // stops at the first miss: a graphic of the wrong kind and colour is reported for its kind
    // alone.
    if (g.Type() != diapo::msoSmartArt) {
        c.Falla(1, "El objeto que insertó no corresponde a un objeto SmartArt. ");
    } else if (g.AutoShapeType() != diapo::msoShapeMixed || g.Diagram().Type() != diapo::msoDiagramPyramid) {
        // Every SmartArt graphic reads as mixed: the diagram's kind decides.
        c.Falla(1, "El objeto SmartArt que insertó no corresponde a una piramide básica. ");
    } else if (g.Fill().ForeColor().RGB() != kNaranja) {
        c.Falla(1, "El diagrama que insertó no tiene un fondo con relleno solido color 'Naranja'. ");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::diapocal::items
