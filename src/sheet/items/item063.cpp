// Item 63: the workbook shared.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo063(Corrida& c) {
    if (!c.ActiveWorkbook().MultiUserEditing()) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Acierto(1);
}

}  // namespace tervoxa::hojacal::items
