// Item 88: an automatic filter on "EMPLEADOS" that shows only the
// department RECURSOS HUMANOS.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Reads the automatic filter of the sheet by its columns and stores the verdict when a column
// settles the matter. Without a filter, it looks at the hidden rows to tell hiding by hand from
// doing nothing useful.
void Reactivo088(Corrida& c) {
    hoja::Worksheet& hoja = c.App().ActiveWorkbook().Worksheets().Item("EMPLEADOS");
    if (!hoja.AutoFilterMode()) {
        bool ocultas = true;
        // Hiding by hand is reported when all six rows are hidden; one visible row, say 17, ends
        // the scan and gives the general message.
        for (long fila : {10L, 16L, 17L, 18L, 19L, 20L}) {
            if (!CBool(hoja.Rows(fila).Hidden())) {
                ocultas = false;
                break;
            }
        }
        c.Falla(1, ocultas ? "Oculto las filas que contienen a los empleados del departamento de RECURSOS HUMANOS, en "
                             "lugar de aplicar filtros"
                           : "No filtró correctamente la información");
        return;
    }
    hoja::Filters filtros = hoja.AutoFilter().Filters();
    const long n = filtros.Count();
    for (long i = 1; i <= n; ++i) {
        hoja::Filter f = filtros.Item(i);
        // A column without a filter does not end the scan, since the filtered one may come later.
        if (!f.On()) {
            c.Falla(1, "Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO");
            continue;
        }
        if (f.Operator() != 0) {
            c.Falla(1,
                    "Filtró la hoja de cálculo EMPLEADOS usando varios criterios en la columna DEPARTAMENTO en "
                    "lugar de usar el criterio RECURSOS HUMANOS");
            return;
        }
        // The criterion text carries its comparison sign, so the match needs "=RECURSOS HUMANOS";
        // the message drops it, and "=VENTAS" is shown as "VENTAS".
        const std::string criterio = CStr(f.Criteria1());
        if (UCase(criterio) == "=RECURSOS HUMANOS") {
            c.Acierto(1);
            return;
        }
        if (i == n) {
            c.Falla(1, "Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el criterio (" +
                           Replace(criterio, "=", "") + ") en lugar de RECURSOS HUMANOS");
            return;
        }
    }
}

}  // namespace tervoxa::hojacal::items
