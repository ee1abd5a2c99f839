// Scenario of item 2: the bulletin of an artists' association with an empty
// footer; the candidate adds the AutoCorrect entry ANDA and types it there.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario002(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Boletín informativo de socios", "Ttulo1") +
        Parrafo("La asamblea anual se celebrará el próximo 15 de junio en el auditorio principal. Se tratarán "
                "la renovación de la mesa directiva y el calendario de presentaciones del segundo semestre.") +
        Parrafo("Convocatoria", "Ttulo2") +
        Parrafo("Los socios interesados en participar en la muestra colectiva deberán registrar su obra antes "
                "del 30 de mayo.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PieDePagina(d);
    });
}

}  // namespace tervoxa::escenarios_texto
