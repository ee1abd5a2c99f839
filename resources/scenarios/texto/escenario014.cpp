// Scenario of item 14: a short note on a research topic; the candidate
// opens the research pane.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario014(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("La mariposa monarca", "Ttulo1") +
        Parrafo("Cada otoño millones de mariposas monarca viajan desde Canadá y los Estados Unidos hasta los "
                "bosques de oyamel de Michoacán y el Estado de México, donde pasan el invierno.") +
        Parrafo("Antes de completar este resumen, consulte en una obra de referencia la distancia que recorre la "
                "mariposa durante su migración.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
