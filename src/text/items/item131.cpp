// Item 131: the document marked as final. Not final under the scenario's
// own name: untouched. The scenario keeps the ".doc" name it is opened
// under; the name is searched for as "...doc", which a ".docx" name of the
// same document also holds.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo131(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (d.Final())
        c.Acierto(1);
    else if (InStr(UCase(d.Name()), UCase("Generos literarios.doc")) > 0)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No marcó el documento como 'Final'");
}

}  // namespace tervoxa::textocal::items
