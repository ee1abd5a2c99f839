// Item 24: the two-page document shrunk to one page in the print preview
// (sub-item 1), at 88 % zoom (sub-item 2). The page count is the editor's
// layout; the preview and the zoom are the window's.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo024(Corrida& c) {
    texto::Application& app = c.App();
    texto::Window& w = app.ActiveWindow();
    const long paginas = w.ActivePane().Pages().Count();
    const bool preliminar = w.PrintPreview;
    const long zoom = w.View.Zoom.Percentage;
    if (paginas == 2 && !preliminar && zoom == 100) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    if (paginas == 1 && preliminar) {
        c.Acierto(1);
        if (zoom == 88)
            c.Acierto(2);
        else
            c.Falla(2, "El valor del Zoom (" + std::to_string(zoom) + "%) no es el solicitado. ");
        return;
    }
    if (paginas == 1)
        c.Falla(1, "No dejó el documento en la vista preliminar. ");
    else
        c.Falla(1, "No redujo el documento para que ocupe sólo una página. ");
    c.Falla(2, "Al haber un error en el inciso anterior, este inciso no se evalúa. ");
}

}  // namespace tervoxa::textocal::items
