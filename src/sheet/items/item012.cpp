// Item 12: an automatic filter on "EMPLEADOS" that shows only the
// department OPERACIONES.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Grades the state of the sheet's autofilter. Without one, six fixed rows decide which failure
// text is given; with one, the column filters are walked in order. A column whose filter is off
// records a failure and the walk goes on, so a later column can still be accepted, while a filter
// with an operator or with the right criterion ends it.
void Reactivo012(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Worksheet& hoja = app.Worksheets().Item("EMPLEADOS");
    if (!hoja.AutoFilterMode()) {
        bool ocultas = true;
        // One visible row among these is enough to choose the general message.
        for (long fila : {10L, 16L, 17L, 18L, 19L, 20L}) {
            if (!CBool(hoja.Rows(fila).Hidden())) {
                ocultas = false;
                break;
            }
        }
        c.Falla(1, ocultas ? "Oculto las filas que contienen a los empleados del departamento de OPERACIONES, en lugar de aplicar filtros"
                           : "No filtró correctamente la información");
        return;
    }
    hoja::Filters filtros = hoja.AutoFilter().Filters();
    const long n = filtros.Count();
    for (long i = 1; i <= n; ++i) {
        hoja::Filter f = filtros.Item(i);
        if (!f.On()) {
            c.Falla(1, "Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO");
            continue;
        }
        // Excel leaves the operator at 0 when a filter has a single criterion.
        if (f.Operator() != 0) {
            c.Falla(1, "Aplicó el filtro a la columna DEPARTAMENTO con varios criterios en lugar de seleccionar únicamente OPERACIONES");
            return;
        }
        const std::string criterio = CStr(f.Criteria1());
        // The criterion text carries its comparison sign, hence the "=" here.
        if (UCase(criterio) == "=OPERACIONES") {
            c.Acierto(1);
            return;
        }
        if (i == n) {
            c.Falla(1, "Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el criterio (" +
                           Replace(criterio, "=", "") + ") en lugar de OPERACIONES");
            return;
        }
    }
}

}  // namespace tervoxa::hojacal::items
