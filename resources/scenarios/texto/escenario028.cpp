// Scenario of item 28: a signed agreement that the candidate marks as final.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

// Joins a title, a subheading and plain paragraphs into one string of body markup and has
// Documento turn it into the file's bytes, which replace whatever the caller's string held.
void Escenario028(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Acuerdo de colaboración", "Ttulo1") +
        Parrafo("La Escuela Secundaria Técnica número 12 y la Biblioteca Municipal acuerdan organizar un "
                "círculo de lectura para los alumnos de tercer grado.") +
        Parrafo("Compromisos", "Ttulo2") +
        Parrafo("La biblioteca prestará sus salas los jueves por la tarde y la escuela designará a un profesor "
                "responsable de cada sesión.") +
        Parrafo("Este documento es la versión aprobada por ambas partes y no debe modificarse.");
    // The callback adds styles only; marking the document as final is left to the candidate.
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
