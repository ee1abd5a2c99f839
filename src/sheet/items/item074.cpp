// Item 74: the workbook's custom document properties removed (the scenario
// carries six).
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo074(Corrida& c) {
    const auto cuenta = c.ActiveWorkbook().CustomDocumentProperties().size();
    if (cuenta == 6) {
        c.Falla(1, kNoResuelto);
    } else if (cuenta == 0) {
        c.Acierto(1);
    } else {
        c.Falla(1, "No eliminó todas las Propiedades del documento e información personal.");
    }
}

}  // namespace tervoxa::hojacal::items
