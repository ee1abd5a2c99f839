// Scenario of item 10: an essay whose title "TERRORISMO INTERNACIONAL" is
// the bookmark "mhp"; the document has no hyperlink. The candidate links
// the title to the exercise's web address with a screen tip.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario010(std::string& bytes) {
    const std::string cuerpo =
        "<w:p><w:pPr><w:pStyle w:val=\"Ttulo1\"/></w:pPr><w:bookmarkStart w:id=\"0\" w:name=\"mhp\"/>"
        "<w:r><w:t>TERRORISMO INTERNACIONAL</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("Durante las últimas décadas los ataques contra la población civil dejaron de ser un problema "
                "local: las organizaciones que los planean reclutan, se financian y se comunican a través de "
                "las fronteras.") +
        Parrafo("Los gobiernos respondieron con acuerdos de cooperación que permiten compartir información de "
                "inteligencia, congelar cuentas bancarias y extraditar a los responsables.") +
        Parrafo("La prevención, sin embargo, empieza en la escuela y en la comunidad, donde se forman las "
                "actitudes de tolerancia y respeto.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
