// Item 73: the compatibility checker's report copied into a sheet of its own
// ("Informe de compatibilidad") of the workbook whose one sheet is EMPLEADOS.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo073(Corrida& c) {
    hoja::Sheets hojas = c.App().Sheets();
    if (hojas.Count() == 1) {
        const std::string nombre = UCase(hojas.Item(1).Name());
        if (nombre == "EMPLEADOS")
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "La hoja de cálculo (" + nombre +
                       ") no corresponde con la esperada denominada EMPLEADOS. Por lo tanto este ejercicio no se "
                       "evalúa.");
        return;
    }
    for (long i = 1; i <= hojas.Count(); ++i) {
        if (LCase(hojas.Item(i).Name()) == "informe de compatibilidad") {
            c.Acierto(1);
            return;
        }
        c.Falla(1, "No se encontró la hoja de cálculo Informe de compatibilidad en el libro de trabajo actual.");
    }
}

}  // namespace tervoxa::hojacal::items
