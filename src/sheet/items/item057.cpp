// Item 57: the window shows the formulas instead of their results.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo057(Corrida& c) {
    if (c.App().ActiveWindow().DisplayFormulas()) {
        c.Acierto(1);
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
