// Item 54: the workbook saved as VISITAS.XLSM (a macro-enabled workbook) in a
// folder named VORTELA.
#include "sheet/items/carpetas_candidato.hpp"

namespace tervoxa::hojacal::items {

void Reactivo054(Corrida& c) {
    hoja::Workbook& libro = c.ActiveWorkbook();
    const std::string nombre = UCase(libro.Name());
    if (nombre == "TERVOXA.XLSX") {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (nombre != "VISITAS.XLSM") {
        c.Falla(1, "Guardó el archivo con el nombre ('" + nombre + "') en lugar de 'VISITAS.XLSM'");
        return;
    }
    const std::string carpeta = UltimoNombre(UCase(libro.Path()));
    if (carpeta != "VORTELA") {
        c.Falla(1, "Guardó el archivo dentro de la carpeta ('" + carpeta + " en lugar de la carpeta 'VORTELA'.");
        return;
    }
    c.Acierto(1);
}

}  // namespace tervoxa::hojacal::items
