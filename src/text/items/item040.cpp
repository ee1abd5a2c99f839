// Item 40: the bookmark Marca1 at the start of the heading "Su grupo". A
// bookmark that marks a place reads one character (the one after it): the
// eight after it must be the heading; one over the heading and its
// paragraph mark reads nine.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo040(Corrida& c) {
    const texto::Bookmarks marcadores = c.ActiveDocument().Bookmarks();
    if (marcadores.Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (!marcadores.Exists("Marca1")) {
        c.Falla(1, "No existe un marcador con el nombre Marca1. ");
        return;
    }
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "Marca1");
    const long largo = Len(s.Text());
    if (largo == 1) {
        s.MoveRight(texto::wdCharacter, 8, texto::wdExtend);
        if (UCase(s.Text()) == "SU GRUPO")
            c.Acierto(1);
        else
            c.Falla(1, "No insertó el marcador a la izquierda del título Su grupo");
    } else if (largo == 9) {
        if (UCase(Left(s.Text(), 8)) == "SU GRUPO")
            c.Acierto(1);
        else
            c.Falla(1, "No insertó el marcador en la posición correcta. ");
    } else {
        c.Falla(1, "No insertó el marcador al inicio del título Su grupo ");
    }
}

}  // namespace tervoxa::textocal::items
