// Scenario of item 54: a leaflet about a medicine with the bookmark
// "medicamentos" at the end of its last paragraph and no notes; the
// candidate inserts there an endnote numbered i, ii, iii placed at the end
// of the document.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario054(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Uso responsable de los medicamentos", "Ttulo1") +
        Parrafo("Los medicamentos alivian enfermedades cuando se toman en la dosis y el horario indicados.") +
        "<w:p><w:r><w:t>No combine medicamentos sin consultar antes a un profesional de la salud</w:t></w:r>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"medicamentos\"/><w:bookmarkEnd w:id=\"0\"/>"
        "<w:r><w:t>.</w:t></w:r></w:p>" +
        Parrafo("Guarde los medicamentos fuera del alcance de los niños.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
