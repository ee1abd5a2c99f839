// Item 1: the title B1:F1 of the active sheet merged, in yellow on blue.
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Colours pack red + 256 * green + 65536 * blue: 65535 is 255 + 256 * 255, and 12611584 is 256 *
// 112 + 65536 * 192.
constexpr long kAmarillo = 65535;
constexpr long kAzul = 12611584;
}  // namespace

// Selects the title, then judges it through the active cell alone. The two sub-items are
// independent, so a missing merge does not stop the colours from being graded.
void Reactivo001(Corrida& c) {
    hoja::Application& app = c.App();
    app.Range("B1:F1").Select();

    // Sub-item 1: the title's cells merged.
    const Variant combinada = app.ActiveCell().MergeCells();
    // Null is ruled out before CBool sees the value.
    if (!combinada.EsNulo() && CBool(combinada)) {
        c.Acierto(1);
    } else {
        // Without a merge, general alignment counts as untouched. Centring across the selection
        // gets its own sentence plus the general one; other alignments get only the general one.
        const Variant alineacion = app.ActiveCell().HorizontalAlignment();
        if (EsNumero(alineacion, hoja::xlGeneral)) {
            c.Falla(1, kNoResuelto);
        } else {
            if (EsNumero(alineacion, hoja::xlCenterAcrossSelection))
                c.Falla(1, "Utilizó la opción de alineación Centrar en la Selección, lo cual es incorrecto.");
            c.AgregaFalla(1, "No utilizó la opción Combinar (y centrar/celdas)");
        }
    }

    // Sub-item 2: yellow font on a blue fill.
    const Variant fuente = app.ActiveCell().Font().Color();
    const Variant relleno = app.ActiveCell().Interior().Color();
    if (EsNumero(fuente, kAmarillo) && EsNumero(relleno, kAzul)) {
        c.Acierto(2);
    } else {
        if (EsNumero(fuente, 0))
            c.Falla(2, kNoResuelto);
        else if (NoEsNumero(fuente, kAmarillo))
            c.Falla(2, "No aplicó el color de fuente amarillo. ");
        if (EsNumero(relleno, kAzul))
            c.Falla(2, kNoResuelto);
        else
            c.AgregaFalla(2, "No aplicó un FONDO de color azul.");
    }
}

}  // namespace tervoxa::hojacal::items
