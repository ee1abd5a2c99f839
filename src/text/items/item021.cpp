// Item 21: the font Verdana replaced by Comic Sans MS; the bookmark
// "VerFuente" holds text that was all Verdana.
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo021(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "VerFuente");
    const std::string fuente = CStr(s.Font().Name());
    if (fuente == "Verdana")
        c.Falla(1, kNoResuelto);
    else if (fuente == "Comic Sans MS")
        c.Acierto(1);
    else if (fuente.empty())
        c.Falla(1, "No modificó todas las instancias de la fuente VERDANA. ");
    else
        c.Falla(1, "La fuente asignada (" + fuente + ") es incorrecta. ");
}

}  // namespace tervoxa::textocal::items
