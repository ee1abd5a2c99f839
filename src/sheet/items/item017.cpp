// Item 17: the folder DISTRIBUCIÓN in the candidate's documents folder
// (sub-item 1) and the workbook saved in it as the web page AGENTES, single
// file or page with files (sub-item 2).
#include "sheet/items/carpetas_candidato.hpp"

namespace tervoxa::hojacal::items {

void Reactivo017(Corrida& c) {
    c.App();
    const std::string carpeta = c.ctx.gsMisDocumentos + "\\DISTRIBUCIÓN";
    const bool existe = archivos::ExisteCarpeta(carpeta);
    if (existe) {
        c.Acierto(1);
    } else {
        c.Falla(1, "No creó una carpeta llamada DISTRIBUCIÓN, dentro de la carpeta predeterminada");
    }
    if (ConNombreDelEscenario(c) && !existe) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    if (archivos::ExisteArchivo(carpeta + "\\AGENTES.htm") || archivos::ExisteArchivo(carpeta + "\\AGENTES.mht")) {
        c.Acierto(2);
    } else {
        c.Falla(2, "No guardó el archivo como tipo Web. ");
    }
}

}  // namespace tervoxa::hojacal::items
