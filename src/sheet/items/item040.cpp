// Item 40: the sheets "Baile" and "Respaldo" renamed CURSOS and CALIFICACIONES.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Compares the names of the first two sheets, by position and in upper case, with the old and new
// ones. Each sheet is judged on its own, and the flag bandera carries the first result to the
// second check, so the item passes only when both are right.
void Reactivo040(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.ActiveWorkbook().Sheets();
    const std::string n1 = UCase(hojas.Item(1).Name());
    const std::string n2 = UCase(hojas.Item(2).Name());
    if (n1 == "BAILE" && n2 == "RESPALDO") {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (n1 == "CURSOS") {
        c.bandera = true;
    } else if (n1 == "BAILE") {
        c.Falla(1, "No cambió el nombre de la hoja Baile. ");
    } else {
        c.Falla(1, "El nombre (" + hojas.Item(1).Name() + ") no es correcto. ");
    }
    if (n2 == "CALIFICACIONES") {
        if (c.bandera) {
            c.Acierto(1);
        }
    } else if (n2 == "RESPALDO") {
        // Added rather than set, because a message about the first sheet may already be there.
        c.AgregaFalla(1, "No cambió el nombre de la hoja Respaldo. ");
    } else {
        c.AgregaFalla(1, "El nombre (" + hojas.Item(2).Name() + ") no es correcto. ");
    }
}

}  // namespace tervoxa::hojacal::items
