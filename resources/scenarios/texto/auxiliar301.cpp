// Auxiliary document 301 (Revisado.docx) of item 4: the reviewed copy of the
// recipe the candidate combines with the scenario.
#include "scenarios/texto/escenarios.hpp"
#include "scenarios/texto/receta.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar301(std::string& bytes) { bytes = Documento(CuerpoDeReceta(true)); }

}  // namespace tervoxa::escenarios_texto
