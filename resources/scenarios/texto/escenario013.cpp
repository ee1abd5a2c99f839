// Scenario of item 13: an empty document, where the candidate inserts a
// radial cycle SmartArt graphic.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario013(std::string& bytes) {
    bytes = Documento("<w:p/>", [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
