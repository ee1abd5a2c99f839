// Scenario of item 5: a report on space exploration with several headings;
// the candidate opens the document map, goes to the heading "Exploración
// lunar" through it and closes the map again.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario005(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("La conquista del espacio", "Ttulo1") +
        Parrafo("Los primeros satélites", "Ttulo2") +
        Parrafo("En 1957 se puso en órbita el primer satélite artificial, una esfera metálica de apenas 58 "
                "centímetros de diámetro que transmitía una señal de radio.") +
        Parrafo("Vuelos tripulados", "Ttulo2") +
        Parrafo("Cuatro años después un ser humano dio por primera vez una vuelta completa a la Tierra en una "
                "cápsula que pesaba menos de cinco toneladas.") +
        Parrafo("Exploración lunar", "Ttulo2") +
        Parrafo("Entre 1969 y 1972 doce astronautas caminaron sobre la Luna y trajeron de regreso casi 400 "
                "kilogramos de rocas y polvo lunar.") +
        Parrafo("Estaciones espaciales", "Ttulo2") +
        Parrafo("Hoy varias tripulaciones viven durante meses en órbita y estudian los efectos de la "
                "ingravidez en el cuerpo humano.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
