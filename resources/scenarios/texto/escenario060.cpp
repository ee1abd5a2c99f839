// Scenario of item 60: a notice whose closing sentence lies in the paragraph
// of the bookmark "Texto", without keep-with-next; the candidate keeps it
// with the next paragraph.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario060(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Aviso a los vecinos", "Ttulo1") +
        Parrafo("El suministro de agua se suspenderá el sábado de 8:00 a 14:00 por trabajos de mantenimiento.") +
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"Texto\"/><w:r><w:t>Se recomienda almacenar agua suficiente "
        "para ese periodo.</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("La administración");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
