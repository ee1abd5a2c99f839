// Scenario of item 68: a three-page report with one header and one footer
// for every page (no different first page); the candidate gives the first
// page its own header and footer.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario068(std::string& bytes) {
    const std::string salto = "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    const std::string cuerpo =
        Parrafo("Informe anual de actividades", "Ttulo1") + Parrafo("Preparado por la coordinación académica.") +
        salto + Parrafo("Actividades", "Ttulo2") +
        Parrafo("Durante el año se impartieron doce cursos de actualización para el personal docente.") + salto +
        Parrafo("Resultados", "Ttulo2") +
        Parrafo("La asistencia promedio a los cursos fue del 85 % y la evaluación de los participantes, muy "
                "favorable.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PieDePagina(d, Parrafo("Coordinación académica"));
    });
}

}  // namespace tervoxa::escenarios_texto
