// Item 109: the insertion point moved to the bookmark "Predicciones", just
// before the heading "Predicciones latinoamericanas". The two words after
// wherever the candidate left it tell: where the scenario opens they are
// "El producto ".
#include <string>

#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo109(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.MoveRight(texto::wdWord, 2, texto::wdExtend);
    const std::string t = UCase(s.Text());
    if (InStr(t, "PREDICCIONES LATINOAMERICANAS") > 0)
        c.Acierto(1);
    else if (t == UCase("El producto "))
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No movió el cursor al marcador Predicciones. ");
}

}  // namespace tervoxa::textocal::items
