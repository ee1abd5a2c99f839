// Item 9: the workbook marked as final.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo009(Corrida& c) {
    hoja::Application& app = c.App();
    if (app.ActiveWorkbook().Final()) {
        c.Acierto(1);
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
