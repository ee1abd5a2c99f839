// Item 14: the research task pane open. It is closed again once seen.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo014(Corrida& c) {
    texto::TaskPanes& paneles = c.App().TaskPanes;
    if (paneles.Item(texto::wdTaskPaneResearch).Visible) {
        paneles.Item(texto::wdTaskPaneResearch).Visible = false;
        c.Acierto(1);
        return;
    }
    for (long i = 0; i < paneles.Count(); ++i) {
        if (paneles.Item(i).Visible) {
            c.Falla(1, "Abrió un panel pero no es el panel REFERENCIA. ");
            return;
        }
    }
    c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
