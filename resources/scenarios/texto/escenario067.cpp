// Scenario of item 67 (never drawn): a note that the preparation closes
// again; the candidate works on the options and on Visual Studio.rtf.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario067(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Respaldo de documentos", "Ttulo1") +
        Parrafo("Los documentos de trabajo se guardan cada semana en la carpeta RESPALDOS.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
