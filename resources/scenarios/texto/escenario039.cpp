// Scenario of item 39: a registration form without bookmarks or form
// fields; the line "Acepto el reglamento del torneo:" waits for the check
// box the candidate inserts (the word processor names its bookmark
// "Casilla1").
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario039(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Solicitud de inscripción al torneo de ajedrez", "Ttulo1") +
        Parrafo("Nombre del participante: ______________________________") +
        Parrafo("Categoría: infantil, juvenil o libre: __________________") +
        Parrafo("Acepto el reglamento del torneo: ") +
        Parrafo("Entregue esta solicitud en la oficina del club antes del viernes 15 de marzo.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
