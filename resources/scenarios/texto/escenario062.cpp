// Scenario of item 62: a note on a product with one floating picture,
// "Imagen 2", at the neutral brightness and contrast (50 %); the candidate
// raises both to 92 %.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario062(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Catálogo de temporada", "Ttulo1") +
        Parrafo("La fotografía de la portada se tomó con poca luz, por lo que debe aclararse antes de enviar el "
                "catálogo a la imprenta.") +
        ParrafoConImagenFlotante("Imagen 2", 2) +
        Parrafo("Los precios de esta temporada se mantienen sin cambios respecto del catálogo anterior.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PonImagen(d);
    });
}

}  // namespace tervoxa::escenarios_texto
