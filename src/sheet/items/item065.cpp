// Item 65: the automatic filter of "EMPLEADOS" set to show the rows whose
// font has the automatic colour.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo065(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.ActiveWorkbook().Sheets();
    hoja::Worksheet* empleados = nullptr;
    for (long i = 1; i <= hojas.Count(); ++i) {
        if (UCase(hojas.Item(i).Name()) == "EMPLEADOS") {
            empleados = &hojas.Item(i);
            break;
        }
    }
    if (empleados == nullptr) {
        c.Falla(1, "No se encontró la hoja EMPLEADOS en el libro de trabajo actual.");
        return;
    }
    empleados->Activate();
    app.Range("A2").Select();
    if (empleados->FilterMode()) {
        hoja::Filters filtros = empleados->AutoFilter().Filters();
        for (long i = 1; i <= filtros.Count(); ++i) {
            hoja::Filter f = filtros.Item(i);
            if (!f.On()) {
                c.Falla(1, kNoResuelto);
            } else if (f.Operator() == hoja::xlFilterAutomaticFontColor) {
                c.Acierto(1);
                break;
            } else {
                c.Falla(1, "El filtro que aplicó no corresponde con el solicitado (Color de fuente Automático)");
            }
        }
        return;
    }
    // No criterion in force. A first sheet whose automatic filter was
    // removed has no filter list at all: that is the "filters removed" case
    // too, not a failure.
    hoja::Worksheet& primera = hojas.Item(1);
    const long cuenta = primera.AutoFilterMode() ? primera.AutoFilter().Filters().Count() : 0;
    if (cuenta == 0) {
        c.Falla(1,
                "Se eliminaron los filtros de la hoja de cálculo Empleados. Por lo tanto el ejercicio no se evalúa.");
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::hojacal::items
