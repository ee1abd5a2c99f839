// Item 7: the vehicle statistics pasted transposed onto "Resumen" at B9,
// compared with the hidden answer sheet "Hoja1".
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

// Tells an attempted sheet from an empty one with a counting formula, then compares B9:F13 of
// "Resumen" cell by cell with the same addresses on "Hoja1". The first difference ends the
// grading, so success is recorded once all 25 cells match.
void Reactivo007(Corrida& c) {
    hoja::Application& app = c.App();
    app.Worksheets().Item("Resumen").Select();
    app.Range("k2").Select();
    // K2 lies outside B6:F14, so the formula does not count its own cell.
    app.ActiveCell().Value(Variant("=CountA(B6:F14)"));
    if (CDbl(app.Range("K2").Value()) == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    app.Worksheets().Item("Hoja1").Visible(true);
    for (int letra = 'B'; letra <= 'F'; ++letra) {
        for (int fila = 9; fila <= 13; ++fila) {
            const std::string celda = Chr(letra) + std::to_string(fila);
            if (!MismoValor(app.Range("Hoja1!" + celda).Value(), app.Range("Resumen!" + celda).Value())) {
                c.Falla(1, "No transpuso correctamente el rango de celdas. ");
                return;
            }
        }
    }
    c.Acierto(1);
}

}  // namespace tervoxa::hojacal::items
