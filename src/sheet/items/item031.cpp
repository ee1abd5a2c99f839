// Item 31: three misspelt surnames of the active sheet corrected.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Compares cells of the active sheet with fixed spellings, each cell read trimmed and upper-cased
// through Palabra. Reactivo031 first rules out the sheet with its starting words still in place,
// then reports the first wrong surname in the order B10, B14, C18, so the candidate gets one
// message at a time.
std::string Palabra(hoja::Application& app, const char* celda) { return UCase(Trim(CStr(app.Range(celda).Value()))); }
}  // namespace

void Reactivo031(Corrida& c) {
    hoja::Application& app = c.App();
    const std::string b10 = Palabra(app, "B10");
    const std::string b14 = Palabra(app, "B14");
    const std::string c17 = Palabra(app, "C17");
    const std::string c18 = Palabra(app, "C18");
    // Both sides pass through UCase, so letter case does not matter and the accent alone tells
    // GOÑEL from GÓÑEL.
    if (b10 == UCase("Goñel") && b14 == UCase("Vauz") && c17 == UCase("Luse") && c18 == UCase("Tadrel")) {
        c.Falla(1, kNoResuelto);
    } else if (b10 != UCase("Góñel")) {
        c.Falla(1, "Error en la celda B10. No corrigió la Palabra Goñel (Góñel)");
    } else if (b14 != UCase("Vaúz")) {
        c.Falla(1, "Error en la celda B14. No corrigió la Palabra Vauz (Vaúz)");
    } else if (c18 != UCase("Tádrel")) {
        c.Falla(1, "Error en la celda C18. No corrigió la Palabra Tadrel (Tádrel)");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::hojacal::items
