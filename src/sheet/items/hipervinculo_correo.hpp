/*
 * Grades one e-mail link into sub-item 1: it selects the sheet, requires at least one shape on it,
 * then looks through the sheet's hyperlinks for the expected address, letter case aside.
 */
#pragma once
// The e-mail link items (18, 39): the expected "mailto:" address among the
// hyperlinks of a sheet that holds the picture "Picture 2".
#include <string>
#include <string_view>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

inline void CalificaCorreo(Corrida& c, std::string_view hojaPedida, std::string_view direccion) {
    hoja::Application& app = c.App();
    app.Sheets().Item(hojaPedida).Select();
    // Read after the Select above, because the active sheet is then the requested one.
    hoja::Worksheet& h = app.ActiveSheet();
    if (h.Shapes().Count() == 0) {
        c.Falla(1, "No existe un gráfico en el libro por lo tanto esta pregunta no se evalúa");
        return;
    }
    h.Shapes().Item("Picture 2").Select();
    hoja::Hyperlinks vinculos = h.Hyperlinks();
    const long n = vinculos.Count();
    if (n == 0) {
        c.Falla(1, std::string(kNoResuelto));
        return;
    }
    const std::string esperada = UCase(direccion);
    // A wrong link does not end the search: if the second of two matches, Falla runs for the first
    // and Acierto for the second.
    for (long i = 1; i <= n; ++i) {
        const std::string leida = vinculos.Item(i).Address();
        if (UCase(leida) == esperada) {
            c.Acierto(1);
            return;
        }
        c.Falla(1, "El hipervínculo agregado (" + Replace(leida, "mailto:", "") + ") no es el solicitado. ");
    }
}

}  // namespace tervoxa::hojacal::items
