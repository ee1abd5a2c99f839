// Auxiliary document 307 (Visual Studio.rtf) of item 67, written twice by its
// preparation: an OOXML document under its ".rtf" name (the editor opens it
// by content).
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar307(std::string& bytes) {
    bytes = Documento(Parrafo("MICROSOFT VISUAL STUDIO", "Ttulo1") +
                          Parrafo("Entorno de desarrollo para crear aplicaciones de escritorio, web y móviles."),
                      [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
