// Item 60: keep-with-next on the paragraph at the bookmark "Texto".
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo060(Corrida& c) {
    const texto::Selection s = VeAlMarcador(c, "Texto");
    if (CLng(s.ParagraphFormat().KeepWithNext()) == -1)
        c.Acierto(1);
    else
        c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
