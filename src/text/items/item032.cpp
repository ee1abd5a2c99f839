// Item 32: the text of the comment on the title (bookmark "titulo"),
// "Comunicado Oficial" to start with, changed to "Revisar Comunicado".
#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo032(Corrida& c) {
    texto::Selection s = VeAlMarcador(c, "titulo");
    const texto::Comments comentarios = s.Comments();
    if (comentarios.Count() == 0) {
        c.Falla(1, "No existe un comentario en el párrafo del título para evaluar este inciso. ");
        return;
    }
    const texto::Comment primero = comentarios.Item(1);
    const std::string texto = primero.Text();
    if (UCase(texto) == UCase("Comunicado Oficial")) {
        c.Falla(1, kNoResuelto);
    } else if (UCase(Trim(primero.Scope().Text())) == "MICROSOFT VISUAL STUDIO 6") {
        if (UCase(Trim(Replace(texto, "\x05", ""))) == UCase("Revisar Comunicado"))
            c.Acierto(1);
        else
            c.Falla(1, "El comentario establecido (" + texto + ") no es correcto. ");
    } else {
        c.Falla(1, "El comentario no esta asociado al texto MICROSOFT VISUAL STUDIO 6");
    }
}

}  // namespace tervoxa::textocal::items
