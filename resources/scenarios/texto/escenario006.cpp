// Scenario of item 6: a note that asks for the activity calendar; the
// template Calendario.dot (auxiliary 302) is written beside it by the
// item's preparation, and the candidate makes a new document from it.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario006(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Coordinación de actividades", "Ttulo1") +
        Parrafo("Para el próximo mes cada área debe entregar su calendario de actividades. Use la plantilla de "
                "calendario que se encuentra en la carpeta Mis Documentos, de modo que todos los calendarios "
                "tengan el mismo formato.") +
        Parrafo("Gracias por su colaboración.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
