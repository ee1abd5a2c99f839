// Scenario of item 26: a library's lending rules, single-spaced throughout;
// the candidate sets the whole document's line spacing to exactly 16 pt.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario026(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Reglamento de préstamo de la biblioteca", "Ttulo1") +
        Parrafo("La biblioteca presta libros a domicilio a todos los usuarios que presenten su credencial "
                "vigente en el mostrador de circulación.") +
        Parrafo("Plazos", "Ttulo2") +
        Parrafo("Cada usuario puede llevar hasta tres libros por un plazo de quince días naturales, renovable una "
                "sola vez si ningún otro usuario ha reservado el título.") +
        Parrafo("Multas", "Ttulo2") +
        Parrafo("Por cada día de retraso en la devolución se cobrará una multa de cinco pesos por libro. Los "
                "libros dañados o perdidos deberán reponerse con un ejemplar nuevo.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        Predeterminados(d, "Calibri", 11);
    });
}

}  // namespace tervoxa::escenarios_texto
