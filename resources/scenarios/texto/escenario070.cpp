// Scenario of item 70: an invitation without a page colour; the candidate
// gives the page a theme colour.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario070(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Invitación", "Ttulo1") +
        Parrafo("Tenemos el gusto de invitarle a la inauguración de nuestra nueva sucursal el próximo viernes a "
                "las 18:00 horas.") +
        Parrafo("Le esperamos.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
