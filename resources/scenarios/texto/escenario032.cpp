// Scenario of item 32: an announcement whose title, MICROSOFT VISUAL STUDIO
// 6 (bookmark "titulo"), has the comment "Comunicado Oficial"; the
// candidate changes the comment's text to "Revisar Comunicado".
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario032(std::string& bytes) {
    const std::string cuerpo =
        ParrafoMarcado("MICROSOFT VISUAL STUDIO 6", "titulo", 0, "Ttulo1") +
        Parrafo("El área de sistemas informa que a partir del próximo lunes se retirará el entorno de desarrollo "
                "de los equipos del laboratorio.") +
        Parrafo("Los proyectos que aún dependan de él deberán migrarse antes de esa fecha. Para cualquier duda, "
                "comuníquese a la extensión 2040.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        Comenta(d, d.Cuerpo().child("w:p"), "Comunicado Oficial");
    });
}

}  // namespace tervoxa::escenarios_texto
