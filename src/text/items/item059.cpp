// Item 59: a macro line that gives table 1 the style "Tabla clásica 3". The
// document model holds no macro project: after the document is activated
// (a failure there is ignored), the code pane cannot be read and the item
// ends as a gap of our model.
#include "engine/calificador.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo059(Corrida& c) {
    c.IgnoraFallas(true);
    c.Paso([&] { c.ActiveDocument().Activate(); });
    c.IgnoraFallas(false);
    throw ErrorDeEjecucion(motor::kErrNoAdmitePropiedad, "El objeto no admite esta propiedad o método: VBE",
                           "Application");
}

}  // namespace tervoxa::textocal::items
