// Item 108: the cover page "Contraste" inserted; TipodePortada tells which
// built-in cover page the document holds.
#include <string>

#include "text/calificador.hpp"
#include "text/rutinas_documento.hpp"

namespace tervoxa::textocal::items {

void Reactivo108(Corrida& c) {
    TipodePortada(c.ctx, c.ActiveDocument(), c.gsMensajeEvaluacion);
    std::string contraste(kPortadaDeTipo);
    contraste.append("Contraste");
    if (c.gsMensajeEvaluacion == contraste)
        c.Acierto(1);
    else
        c.Falla(1, c.gsMensajeEvaluacion);
}

}  // namespace tervoxa::textocal::items
