// Item 40: the sheets "Baile" and "Respaldo" renamed CURSOS and CALIFICACIONES.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo040(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.ActiveWorkbook().Sheets();
    c.puntaje = 0;
    c.sMensajes[1] = "";
    const std::string n1 = UCase(hojas.Item(1).Name());
    const std::string n2 = UCase(hojas.Item(2).Name());
    if (n1 == "BAILE" && n2 == "RESPALDO") {
        c.sMensajes[1] = kNoResuelto;
        return;
    }
    if (n1 == "CURSOS") {
        c.sMensajes[1] = "";
        c.bandera = true;
    } else if (n1 == "BAILE") {
        c.sMensajes[1] = "No cambió el nombre de la hoja Baile. ";
    } else {
        c.sMensajes[1] = "El nombre (" + hojas.Item(1).Name() + ") no es correcto. ";
    }
    if (n2 == "CALIFICACIONES") {
        if (c.bandera) {
            c.Acierto(1);
        }
    } else if (n2 == "RESPALDO") {
        c.sMensajes[1] += "No cambió el nombre de la hoja Respaldo. ";
    } else {
        c.sMensajes[1] += "El nombre (" + hojas.Item(2).Name() + ") no es correcto. ";
    }
}

}  // namespace tervoxa::hojacal::items
