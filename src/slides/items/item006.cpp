// Items 6 and 17: the assistant's box (with its connector) removed from the
// organisation chart of slide 1.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Grades the chart by how many pieces its group still has: nine as delivered, seven once the box
// and its connector are gone. The title and the shape's type are checked before the group is
// opened; the count then picks the branch, and the texts settle the cases of seven and nine.
constexpr std::string_view kAsistente = "VELMIRA T. C.";
}  // namespace

void Reactivo006(Corrida& c) {
    diapo::Shapes formas = c.ActivePresentation().Slides().Item(1).Shapes();
    const std::string titulo = formas.Item(1).TextFrame().TextRange().Text();
    if (UCase(titulo) != "ESTRUCTURA KVB") {
        c.Falla(1, "El título de la diapositiva ('" + titulo + "') no corresponde a 'ESTRUCTURA KVB'");
        return;
    }
    diapo::Shape organigrama = formas.Item(2);
    // This test has to come before GroupItems, which is meant for the chart and not for whatever
    // else may be the second shape.
    if (organigrama.Type() != diapo::msoPlaceholder) {
        c.Falla(1, "La diapositiva no contiene un marcador de posición de SmartArt diagrama.");
        return;
    }
    diapo::GroupShapes items = organigrama.GroupItems();
    const long n = items.Count();
    if (n < 7) {
        // The number reported is what is missing from nine: with five pieces left it says 4.
        c.Falla(1, "Elimino " + std::to_string(9 - n) + "figuras del organigrama");
    } else if (n == 7) {
        // Seven pieces may still be the wrong seven, so the assistant's name must not appear in
        // any remaining box.
        for (long k = 1; k <= n; ++k) {
            diapo::Shape item = items.Item(k);
            // Connectors are passed over before their text is read, as they carry no name to
            // compare.
            if (item.Type() == diapo::msoLine) continue;
            if (UCase(item.TextFrame().TextRange().Text()) == kAsistente) {
                c.Falla(1, "No eliminó la figura de la asistente VELMIRA T. C.");
                return;
            }
        }
        c.Acierto(1);
    } else if (n == 9) {
        // The assistant's box is looked for as the ninth piece: her name there means an untouched
        // chart, other text means the box was edited instead of removed.
        const std::string texto = items.Item(9).TextFrame().TextRange().Text();
        if (UCase(texto) == kAsistente)
            c.Falla(1, kSinResolver);
        else
            c.Falla(1, "Modificó el contenido de la figura de la asistente 'VELMIRA T. C.' por: '" + texto + "'");
    } else {
        // Eight items, or more than nine: the chart was changed, not as asked.
        c.Falla(1, "El organigrama se modificó de una forma distinta a la solicitada. ");
    }
}

}  // namespace tervoxa::diapocal::items
