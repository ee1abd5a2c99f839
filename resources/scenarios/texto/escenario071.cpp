// Scenario of item 71: a product sheet with one floating picture, "Imagen
// 6", without a shadow; the candidate gives it a shadow and saves it as a
// quick part.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario071(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Unidad de estado sólido", "Ttulo1") +
        Parrafo("Nuestro nuevo disco de estado sólido ofrece velocidades de lectura de hasta 3500 MB/s.") +
        ParrafoConImagenFlotante("Imagen 6", 6) +
        Parrafo("Disponible en capacidades de 500 GB, 1 TB y 2 TB.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PonImagen(d);
        PonAjustes(d);
    });
}

}  // namespace tervoxa::escenarios_texto
