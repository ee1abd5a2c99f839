// Scenario of item 55: a text about the planets with the heading
// "Propiedades de Júpiter" and no notes; the candidate puts a footnote,
// lettered a, b, c, at the end of that heading.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario055(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Los planetas gigantes", "Ttulo1") +
        Parrafo("Júpiter y Saturno son los planetas más grandes del sistema solar.") +
        Parrafo("Propiedades de Júpiter", "Ttulo2") +
        Parrafo("Júpiter tiene una masa dos veces y media mayor que la de todos los demás planetas juntos.") +
        Parrafo("Propiedades de Saturno", "Ttulo2") +
        Parrafo("Saturno es conocido por su sistema de anillos, formado por hielo y roca.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
