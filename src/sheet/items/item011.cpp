// Item 11: the sheet-name code in the left section of the page header of
// the sheet "Empleados".
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo011(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Empleados").Select();
    hoja::PageSetup pagina = app.ActiveSheet().PageSetup();
    if (pagina.LeftHeader() == "&A") {
        c.Acierto(1);
        return;
    }
    if (pagina.LeftHeader().empty() && pagina.CenterHeader().empty() && pagina.RightHeader().empty())
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "La sección izquierda del encabezado en ambas hojas no contiene el nombre de la hoja. ");
}

}  // namespace tervoxa::hojacal::items
