// Item 63: the workbook shared.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo063(Corrida& c) {
    if (!c.ActiveWorkbook().MultiUserEditing()) {
        c.puntaje = 0;
        c.sMensajes[1] = kNoResuelto;
        return;
    }
    c.puntaje = 1;
    c.sMensajes[1] = "";
}

}  // namespace tervoxa::hojacal::items
