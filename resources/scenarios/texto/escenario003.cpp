// Scenario of item 3: a project outline whose section heading "Objetivos del
// proyecto" (bookmark "para") is still a Normal paragraph; the candidate
// gives it Título 1.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario003(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Antecedentes", "Ttulo1") +
        Parrafo("La biblioteca municipal atiende a más de dos mil lectores al mes y su catálogo creció un "
                "treinta por ciento en los últimos tres años.") +
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"para\"/><w:r><w:t>Objetivos del proyecto</w:t></w:r>"
        "<w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("Digitalizar el acervo histórico y ofrecer la consulta del catálogo en línea antes de que termine "
                "el año.") +
        Parrafo("Presupuesto", "Ttulo1") +
        Parrafo("El proyecto se financia con recursos propios y con la aportación de la asociación de amigos de "
                "la biblioteca.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
