// Item 28: the document marked as final.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// The final mark decides first, whatever the document's name; the name only separates an untouched
// scenario document from another one left unmarked.
void Reactivo028(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (d.Final())
        c.Acierto(1);
    else if (InStr(UCase(d.Name()), "WC03Q28.DOC") > 0)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No marcó el documento como 'Final'");
}

}  // namespace tervoxa::textocal::items
