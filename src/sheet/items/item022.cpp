// Item 22: statistics of D3:D27 in G12:G15, found with a counting formula
// written into X1000 of the active sheet.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Checks the statistics formulas from a table of Revision rows, each holding a cell, the formula
// expected there and the sentences for a missing or different one. Reactivo022 first counts the
// filled cells, then walks the table in order and stops at the first row that fails.
struct Revision {
    const char* celda;
    const char* esperada;
    std::string sinFormula;
    std::string prefijo;  // before the formula read
    std::string sufijo;   // after it
};
}  // namespace

void Reactivo022(Corrida& c) {
    hoja::Application& app = c.App();
    app.Range("x1000").Select();
    app.ActiveCell().Formula("=CountA(G12:G15)");
    // Recorded before the checks because the code below has only failure exits; a walk that
    // reaches the end needs no further call.
    c.Acierto(1);
    if (Igual(app.ActiveCell().Value(), Variant(0L))) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string suspendida = " no es correcta. Se suspendió la revisión. ";
    // The sentences are stored per row because those of G15 speak of a deleted or modified
    // formula, unlike the others.
    const Revision revisiones[] = {
        {"G12", "=AVERAGE(D3:D27)", "La celda G12 no contiene una formula. Se suspendió la revisión. ",
         "La formula en la celda G12 (", ")" + suspendida},
        {"G13", "=MAX(D3:D27)", "La celda G13 no contiene una formula. Se suspendió la revisión. ",
         "La formula en la celda G13 (", ")" + suspendida},
        {"G14", "=MIN(D3:D27)", "La celda G14 no contiene una formula. Se suspendió la revisión. ",
         "La formula en la celda G14 (", ")" + suspendida},
        {"G15", "=STDEV(D3:D27)", "Eliminó la formula de la celda G15.", "Modificó la formula en la celda G15 (",
         "). "},
    };
    for (const auto& r : revisiones) {
        hoja::Range celda = app.Range(r.celda);
        if (!CBool(celda.HasFormula())) {
            c.Falla(1, r.sinFormula);
            return;
        }
        const std::string leida = CStr(celda.Formula());
        // The comparison ignores letter case, while the message quotes the formula as it was read.
        if (UCase(Normaliza(leida)) != r.esperada) {
            c.Falla(1, r.prefijo + leida + r.sufijo);
            return;
        }
    }
}

}  // namespace tervoxa::hojacal::items
