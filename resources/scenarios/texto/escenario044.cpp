// Scenario of item 44: a short note of the computing school; the template
// Triptico the candidate makes a new template from is written beside it by
// the preparation (auxiliary 303).
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario044(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Promoción de cursos", "Ttulo1") +
        Parrafo("El tríptico de este año se arma a partir de la plantilla Triptico, que guarda el diseño y los "
                "textos fijos de la escuela.") +
        Parrafo("Cada sucursal prepara su propia plantilla con los horarios y los precios de sus cursos.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
