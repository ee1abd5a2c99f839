// Scenario of item 51: a short memo whose reviewer left a tracked insertion
// and a comment-free deletion, so that the revision balloons have something
// to show; the candidate moves the balloons to the left margin and turns
// their connecting lines off (view settings, nothing in the file).
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario051(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Memorándum interno", "Ttulo1") +
        "<w:p><w:r><w:t xml:space=\"preserve\">La reunión de planeación se realizará el próximo </w:t></w:r>"
        "<w:ins w:id=\"1\" w:author=\"Revisor\" w:date=\"2024-03-04T10:00:00Z\"><w:r><w:t xml:space=\"preserve\">"
        "lunes </w:t></w:r></w:ins>"
        "<w:del w:id=\"2\" w:author=\"Revisor\" w:date=\"2024-03-04T10:01:00Z\"><w:r><w:delText xml:space=\"preserve\">"
        "martes </w:delText></w:r></w:del>"
        "<w:r><w:t>en la sala de juntas.</w:t></w:r></w:p>" +
        Parrafo("Se ruega a los jefes de área traer el presupuesto del siguiente semestre.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
