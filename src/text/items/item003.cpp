// Item 3: the style Título 1 on the paragraph at the bookmark "para".
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo003(Corrida& c) {
    const std::string estilo = VeAlMarcador(c, "para").Paragraphs().First().Style();
    if (estilo == "Título 1")
        c.Acierto(1);
    else if (estilo == "Normal")
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "El estilo aplicado (" + estilo + ") no el solicitado. ");
}

}  // namespace tervoxa::textocal::items
