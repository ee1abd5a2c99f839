// Item 64: the workbook shared, its changes updated automatically every 10
// minutes.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo064(Corrida& c) {
    hoja::Workbook& libro = c.ActiveWorkbook();
    const bool compartido = libro.MultiUserEditing();
    // Read even when the workbook is not shared, because the interval then picks the message: 0
    // counts as not done, while any other value, say 10, reaches the last branch, which names the
    // sharing option.
    const long intervalo = libro.AutoUpdateFrequency();
    if (!compartido && intervalo == 0) {
        c.Falla(1, kNoResuelto);
    } else if (compartido) {
        if (intervalo == 10) {
            c.Acierto(1);
        } else {
            c.AgregaFalla(1, "El tiempo establecido para actualizar cambios automáticamente (" +
                             CStr(Variant(intervalo)) + ") no es el solicitado. ");
        }
    } else {
        c.Falla(1, "No activó la opción para compartir libros. ");
    }
}

}  // namespace tervoxa::hojacal::items
