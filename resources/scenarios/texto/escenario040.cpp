// Scenario of item 40: an article about a rock band with no bookmark; its
// second heading is "Su grupo". The candidate puts the bookmark Marca1 at
// the start of that heading.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario040(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Los Vientos del Sur", "Ttulo1") +
        Parrafo("Desde su primer concierto en un pequeño café de la ciudad, la banda ha recorrido más de cuarenta "
                "escenarios del país y grabado tres discos de estudio.") +
        Parrafo("Su grupo", "Ttulo2") +
        Parrafo("La banda la forman cuatro músicos: Andrea en la voz, Tomás en la guitarra, Lucía en el bajo y "
                "Rafael en la batería. Todos estudiaron en la misma escuela de música.") +
        Parrafo("Próximas presentaciones", "Ttulo2") +
        Parrafo("En los próximos meses el grupo se presentará en los festivales de primavera de tres ciudades.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
