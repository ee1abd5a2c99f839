// Item 23: the picture after the bookmark "e12" alone on a landscape page.
// The page count is the editor's layout (a question to the editor). The
// picture's own page decides the orientation diagnosis, and a picture not
// alone is told whenever the document does not have the three pages a
// picture alone between two page breaks gives; so a wrong document never
// comes out without a diagnosis.
#include "office/text/seleccion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo023(Corrida& c) {
    texto::Application& app = c.App();
    texto::Selection s = app.Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "e12");
    s.MoveRight(texto::wdCharacter, 1, texto::wdMove);
    const long orientacion = s.PageSetup().Orientation();
    const long paginas = app.ActiveWindow().ActivePane().Pages().Count();
    if (orientacion == texto::wdOrientPortrait && paginas == 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (orientacion == texto::wdOrientLandscape && paginas == 3) {
        c.Acierto(1);
        return;
    }
    if (orientacion != texto::wdOrientLandscape)
        c.AgregaFalla(1, "La orientación de la página en la que se encuentra la imagen es diferente a HORIZONTAL. ");
    if (paginas != 3)
        c.AgregaFalla(1, "La imagen no se encuentra sola en una página o los saltos de página insertados no son los "
                         "esperados. ");
}

}  // namespace tervoxa::textocal::items
