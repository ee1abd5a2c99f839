// Item 66: the option that shows readability statistics after a spelling
// check turned on. Found on, it is turned off again.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo066(Corrida& c) {
    texto::Application& app = c.App();
    if (app.Options.ShowReadabilityStatistics) {
        app.Options.ShowReadabilityStatistics = false;
        c.Acierto(1);
    } else {
        c.Falla(1, kNoResuelto);
    }
}

}  // namespace tervoxa::textocal::items
