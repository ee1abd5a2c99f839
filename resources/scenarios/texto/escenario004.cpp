// Scenario of item 4: the draft of the guacamole recipe; the candidate
// compares and combines it with Revisado.docx into a new document and
// accepts every change.
#include "scenarios/texto/escenarios.hpp"
#include "scenarios/texto/receta.hpp"

namespace tervoxa::escenarios_texto {

void Escenario004(std::string& bytes) { bytes = Documento(CuerpoDeReceta(false)); }

}  // namespace tervoxa::escenarios_texto
