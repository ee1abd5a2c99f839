// Item 31: a new presentation on the design template PlantillaTQ, the only
// one open.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

void Reactivo031(Corrida& c) {
    const long abiertas = c.App().Count();
    if (abiertas == 0) return c.Falla(1, kSinResolver);
    if (abiertas > 1)
        return c.Falla(1, "Hay " + std::to_string(abiertas) +
                              " presentaciones abiertas, por lo tanto este ejercicio no se evalúa.");
    const std::string plantilla = c.ActivePresentation().TemplateName();
    if (UCase(plantilla) == UCase("PlantillaTQ")) return c.Acierto(1);
    c.Falla(1, "La plantilla de presentación que aplicó (" + plantilla + ") no corresponde a PlantillaTQ. ");
}

}  // namespace tervoxa::diapocal::items
