// Auxiliary 305 "PlantillaTQ.ppt": the design template item 31 installs; its
// theme and its one title slide are named PlantillaTQ.
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

void Auxiliar305(std::string& bytes) {
    bytes = Presentacion(
        [](diapo::Presentation& p) {
            diapo::Slide s = p.Slides().Add(1, diapo::ppLayoutTitleOnly);
            PonTexto(s, diapo::ppPlaceholderTitle, "PlantillaTQ");
        },
        "PlantillaTQ");
}

}  // namespace tervoxa::escenarios_diapo
