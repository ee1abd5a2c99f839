// Item 48: the second and third of the six tab stops of the paragraphs the
// bookmark "estados" holds aligned right, the first left as it was.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Checks the document's bookmark first, then moves the selection to it and reads the tab stops
// from the selection's paragraph format. The tests run from the first stop to the third, so a run
// gets one diagnosis, the earliest that applies.
void Reactivo048(Corrida& c) {
    static constexpr std::string_view kNoEvaluable = "Los cambios realizados al documento no permiten evaluar este inciso. ";
    texto::Document& d = c.ActiveDocument();
    texto::Bookmarks marcadores = d.Bookmarks();
    // The count is tested first, so Item(1L) is never asked of an empty collection.
    if (marcadores.Count() != 1 || UCase(marcadores.Item(1L).Name()) != "ESTADOS") {
        c.Falla(1, kNoEvaluable);
        return;
    }
    c.ConManejador(
        [&] {
            texto::Selection s = c.App().Selection();
            s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "estados");
            const texto::TabStops paradas = s.ParagraphFormat().TabStops();
            // Exactly six stops are required before any is read, which also keeps the reads of
            // items 1 to 3 within range.
            if (paradas.Count() != 6) {
                c.Falla(1, kNoEvaluable);
                return;
            }
            const long primera = paradas.Item(1).Alignment();
            const long segunda = paradas.Item(2).Alignment();
            const long tercera = paradas.Item(3).Alignment();
            // This must come before the single tests: with all three still left, the test of the
            // second stop would otherwise report a wrong alignment instead of an unsolved item.
            // Left, right, left goes past it and fails on the third.
            if (primera == texto::wdAlignTabLeft && segunda == texto::wdAlignTabLeft && tercera == texto::wdAlignTabLeft)
                c.Falla(1, kNoResuelto);
            else if (primera != texto::wdAlignTabLeft)
                c.Falla(1, "Modificó la alineación del primer tabulador lo cual no es correcto. ");
            else if (segunda != texto::wdAlignTabRight)
                c.Falla(1, "La alineación del segundo tabulador no es correcta. ");
            else if (tercera != texto::wdAlignTabRight)
                c.Falla(1, "La alineación del tercer tabulador no es correcta. ");
            else
                c.Acierto(1);
        },
        [&](const ErrorDeEjecucion&) {
            c.Falla(1, "No estableció la alineación derecha para el segundo y tercer tabulador de todos los estados");
        });
}

}  // namespace tervoxa::textocal::items
