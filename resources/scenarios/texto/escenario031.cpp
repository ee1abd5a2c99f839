// Scenario of item 31: a newsletter set in Verdana 12 throughout, its first
// line a short title that is neither bold nor in small caps; the candidate
// gives that line small caps, bold, 16 pt and the font Berlin Sans FB.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario031(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Boletín de la Sociedad Astronómica") +
        Parrafo("Este mes el planeta Júpiter podrá observarse a simple vista poco después de la puesta del sol, "
                "hacia el este.") +
        Parrafo("Observación pública") +
        Parrafo("El sábado 14 instalaremos tres telescopios en la explanada del parque central, de las 19:00 a "
                "las 22:00 horas. La entrada es libre.");
    bytes = Documento(cuerpo, [](texto::Document& d) { Predeterminados(d, "Verdana", 12); });
}

}  // namespace tervoxa::escenarios_texto
