// Scenario of item 1: a notice whose first paragraph (bookmark "primero")
// has no border yet; the candidate gives it a 6 pt shadowed box.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario001(std::string& bytes) {
    const std::string cuerpo =
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"primero\"/><w:r><w:t xml:space=\"preserve\">Aviso importante: "
        "el centro cultural permanecerá cerrado del 3 al 7 de marzo por trabajos de mantenimiento.</w:t></w:r>"
        "<w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("Programa de actividades", "Ttulo1") +
        Parrafo("Los talleres de pintura, música y teatro se reanudan el lunes 10 de marzo en su horario "
                "habitual.") +
        Parrafo("Las inscripciones para el segundo trimestre se reciben en la recepción de lunes a viernes, de "
                "9:00 a 18:00 horas.") +
        Parrafo("Agradecemos su comprensión.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
