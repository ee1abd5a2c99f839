// Auxiliary template 303 (Triptico.dot) of item 44: the leaflet template the
// candidate makes a new template from.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar303(std::string& bytes) {
    bytes = Documento(Parrafo("BITS, BYTES AND CHIPS", "Ttulo1") +
                          Parrafo("Cursos de computación para toda la familia.") +
                          Parrafo("Inscripciones abiertas todo el año."),
                      [](texto::Document& d) { EstilosBasicos(d); }, true);
}

}  // namespace tervoxa::escenarios_texto
