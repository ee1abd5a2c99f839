// Item 47: the comments of the presentation hidden.
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

void Reactivo047(Corrida& c) {
    // The editor's window reports the display as it stands (the editor saves
    // no view properties); a file that carries its own saved display is read
    // as well.
    if (c.App().DisplayComments == diapo::msoFalse || c.ActivePresentation().DisplayComments() == diapo::msoFalse)
        c.Acierto(1);
    else
        c.Falla(1, kSinResolver);
}

}  // namespace tervoxa::diapocal::items
