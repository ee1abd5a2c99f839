// Item 49: the formula bar hidden (an application setting).
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo049(Corrida& c) {
    hoja::Application& app = c.App();
    if (!app.DisplayFormulaBar) {
        c.Acierto(1);
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
