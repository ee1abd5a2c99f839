// Scenario of item 64: notes on Jupiter whose heading "Atmósfera:" is
// followed by an empty line, where the candidate inserts the presentation
// Júpiter-El coloso.pps (left beside it by the preparation) as an icon.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario064(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Júpiter, el coloso del sistema solar", "Ttulo1") +
        Parrafo("Júpiter es el planeta más grande del sistema solar: su masa es más de dos veces la de todos los "
                "demás planetas juntos.") +
        Parrafo("Atmósfera:", "Ttulo2") + Parrafo("") +
        Parrafo("Sus bandas de nubes de amoníaco y la Gran Mancha Roja son visibles incluso con telescopios "
                "pequeños.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
