// Item 116: one comment, "Investigar palabra", on the word "pregoneros".
// The document has no comments to start with; the insertion point goes to
// its start first.
#include <string>

#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo116(Corrida& c) {
    c.App().Selection().HomeKey(texto::wdStory);
    const texto::Comments comentarios = c.ActiveDocument().Comments();
    const long n = comentarios.Count();
    if (n == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (n > 1) {
        c.Falla(1, "Agregó " + std::to_string(n - 1) +
                       " comentario(s) en el documento actual por lo que NO se puede evaluar este inciso. ");
        return;
    }
    const texto::Comment comentario = comentarios.Item(1);
    if (UCase(Trim(comentario.Scope().Text())) != "PREGONEROS") {
        c.Falla(1, "El comentario no esta asociado al texto PREGONEROS");
        return;
    }
    const std::string texto = comentario.Text();
    const std::string limpio = UCase(Trim(texto));
    if (limpio == "INVESTIGAR PALABRA" || UCase(Trim(Right(texto, 18))) == "INVESTIGAR PALABRA")
        c.Acierto(1);
    else
        c.Falla(1, "El comentario establecido (" + texto + ") no es correcto. ");
}

}  // namespace tervoxa::textocal::items
