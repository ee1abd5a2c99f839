// Scenario of item 66: a short essay to check the spelling of; the item
// reads only the option that shows readability statistics.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario066(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("La lectura en la era digital", "Ttulo1") +
        Parrafo("Leer en una pantalla no es lo mismo que leer en papel: los textos breves y claros se comprenden "
                "mejor, y las frases largas cansan al lector.") +
        Parrafo("Por eso conviene revisar la legibilidad de un documento antes de publicarlo.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
