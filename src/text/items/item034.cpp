// Item 34: the comment "AGREGUE FOTOGRAFÍA AQUÍ" on the subtitle ACTOS
// REGISTRADOS (bookmark "msg"); the scenario has no comment at all.
#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Looks first for a comment on the subtitle and, if there is one, grades the text of the first,
// ignoring case. Without one, the rest of the document only decides which failure is told.
void Reactivo034(Corrida& c) {
    texto::Selection s = VeAlMarcador(c, "msg");
    const texto::Comments enSubtitulo = s.Comments();
    if (enSubtitulo.Count() == 0) {
        // A comment elsewhere still fails; it is fetched so the message can quote its text and the
        // words it is attached to.
        const texto::Comments todos = c.ActiveDocument().Comments();
        if (todos.Count() > 0) {
            const texto::Comment otro = todos.Item(1);
            c.Falla(1, "Agregó un comentario (" + otro.Text() + ") pero al texto (" + otro.Scope().Text() +
                           ") y no al subtítulo ACTOS REGISTRADOS. ");
        } else {
            c.Falla(1, kNoResuelto);
        }
        return;
    }
    const std::string texto = enSubtitulo.Item(1).Text();
    // Empty text is handled first, since the last branch would quote nothing between its
    // parentheses.
    if (texto.empty())
        c.Falla(1, "Activó un comentario para el subtítulo ACTOS REGISTRADOS pero no escribió ningún texto. ");
    else if (UCase(texto) == "AGREGUE FOTOGRAFÍA AQUÍ")
        c.Acierto(1);
    else if (UCase(texto) == "AGREGUE FOTOGRAFIA AQUI")
        c.Falla(1, "Faltan acentos (" + texto + "). ");
    else
        c.Falla(1, "El comentario agregado (" + texto + ") no es el solicitado. ");
}

}  // namespace tervoxa::textocal::items
