// Item 39: a check-box form field, which the word processor inserts with a
// bookmark named "Casilla..." around it; the document's only bookmark.
// The item handles its own failures: an unknown bookmark (5101) is told as
// such; any other failure is not a diagnosis and goes to the frame.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kMarcadorInexistente = 5101;
}

void Reactivo039(Corrida& c) {
    c.ConManejador(
        [&] {
            const texto::Bookmarks marcadores = c.ActiveDocument().Bookmarks();
            if (marcadores.Count() == 0) {
                c.Falla(1, kNoResuelto);
            } else if (marcadores.Count() > 1) {
                c.Falla(1, "Agregó marcadores al documento. ");
            } else if (InStr(marcadores.Item(1).Name(), "Casilla") == 0) {
                c.Falla(1, "El tipo de campo de formulario insetado no corresponde a una Casilla de verificación. ");
            } else {
                texto::Selection s = c.App().Selection();
                s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, marcadores.Item(1).Name());
                const texto::FormFields campos = s.Range().FormFields();
                if (campos.Count() == 0)
                    c.Falla(1, kNoResuelto);
                else if (campos.Item(1).Type() == texto::wdFieldFormCheckBox)
                    c.Acierto(1);
                else
                    c.Falla(1, "El campo que insertó no corresponde a una casilla de verificación. ");
            }
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() != kMarcadorInexistente) throw;
            c.Falla(1, "Error 5101");
        });
}

}  // namespace tervoxa::textocal::items
