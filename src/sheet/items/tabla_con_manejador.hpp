#pragma once
// The table items that read one property of a table of the active sheet
// under their own failure handler: a missing table gives the item's own
// message, any other failure a message with its number and description;
// either way the rows are stored.
#include <functional>
#include <string>
#include <string_view>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Runs `lee` on the active sheet's table `tabla`; `lee` returns whether the
// item is right (score 1, "") or untouched (score 0, "Reactivo NO resuelto").
inline void PropiedadDeTabla(Corrida& c, std::string_view tabla, std::string_view sinTabla,
                             const std::function<bool(hoja::ListObject&)>& lee) {
    c.ConManejador(
        [&] {
            hoja::ListObject t = c.ActiveSheet().ListObjects().Item(tabla);
            if (lee(t)) {
                c.Acierto(1);
            } else {
                c.Falla(1, kNoResuelto);
            }
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() == err::SubindiceFueraDeRango)
                c.Falla(1, sinTabla);
            else
                c.Falla(1, "Se provoco el error No ('" + std::to_string(e.Numero()) + "') " + e.Descripcion() +
                               " . Por lo tanto este ejercicio no se evalúa.");
        });
}

}  // namespace tervoxa::hojacal::items
