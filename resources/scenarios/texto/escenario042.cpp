// Scenario of item 42: a guide with headings of two levels, for the
// document map to show; the map starts hidden.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario042(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Guía del huerto familiar", "Ttulo1") +
        Parrafo("Un huerto pequeño basta para cosechar verduras frescas durante casi todo el año.") +
        Parrafo("Preparación del terreno", "Ttulo2") +
        Parrafo("Elija un lugar que reciba al menos seis horas de sol y afloje la tierra hasta treinta "
                "centímetros de profundidad.") +
        Parrafo("Riego", "Ttulo2") +
        Parrafo("Riegue temprano por la mañana o al atardecer, cuando el agua se evapora menos.") +
        Parrafo("Cosecha", "Ttulo2") +
        Parrafo("Coseche las hojas exteriores de las lechugas y deje crecer el centro de la planta.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
