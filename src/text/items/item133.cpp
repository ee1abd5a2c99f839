// Item 133: the direct formatting of the first paragraph cleared, so that
// the heading "PROCURADURÍA FEDERAL DEL CONSUMIDOR" (still found twice)
// shows the default format. A check that could not read the document gives
// the fixed diagnosis of a document without what the task works on.
#include "text/calificador.hpp"
#include "text/rutinas_busqueda.hpp"

namespace tervoxa::textocal::items {

void Reactivo133(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    std::string mensaje;
    const auto falla = [&] { c.Falla(1, mensaje.empty() ? kNoEvaluable : std::string_view(mensaje)); };
    if (!CuentaParrafo(d, mensaje))
        falla();
    else if (ParrafoConFormatoOriginal(d, 1))
        c.Falla(1, kNoResuelto);
    else if (RevisaFormatoParrafo(d, 1, mensaje))
        c.Acierto(1);
    else
        falla();
}

}  // namespace tervoxa::textocal::items
