// Scenario of item 69: a three-page guide whose footer shows the page
// number (a PAGE field) in arabic numerals; the candidate changes the
// numbers to upper-case roman numerals.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario069(std::string& bytes) {
    const std::string salto = "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    const std::string cuerpo =
        Parrafo("Guía del estudiante", "Ttulo1") +
        Parrafo("Esta guía reúne la información que necesita al ingresar a la institución.") + salto +
        Parrafo("Servicios escolares", "Ttulo2") +
        Parrafo("Las constancias y credenciales se tramitan en la ventanilla de servicios escolares.") + salto +
        Parrafo("Biblioteca", "Ttulo2") +
        Parrafo("La biblioteca presta hasta tres libros por una semana, con una renovación.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PieConNumeroDePagina(d);
    });
}

}  // namespace tervoxa::escenarios_texto
