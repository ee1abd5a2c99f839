// Item 21: the sheet "Resumen" deleted, "Estadisticas de vehículos" kept.
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Lets the number of sheets choose the path. With two or more, the named pair in its first two
// positions means unsolved, and another arrangement means the workbook cannot be graded. With
// fewer, a remaining "Resumen" decides the failure.
void Reactivo021(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.ActiveWorkbook().Sheets();
    if (hojas.Count() >= 2) {
        if (UCase(hojas.Item(1).Name()) == UCase("Estadisticas de vehículos") &&
            UCase(hojas.Item(2).Name()) == "RESUMEN")
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "Realizó cambios en el archivo que no permiten evaluar este ejercicio. ");
        return;
    }
    // A workbook keeps at least one sheet, so the loop examines the single survivor.
    bool quedaResumen = false;
    for (long i = 1; i <= hojas.Count(); ++i) {
        if (UCase(hojas.Item(i).Name()) == "RESUMEN") quedaResumen = true;
    }
    if (quedaResumen) {
        c.Falla(1, "No eliminó la hoja Resumen. ");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::hojacal::items
