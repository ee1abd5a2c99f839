// Scenario of item 65: a health report with the sections INTRODUCCIÓN and
// FACTORES DE RIESGO MÁS IMPORTANTES under Título 1 headings; the candidate
// makes it a master document with one sub-document per section.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario065(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("INTRODUCCIÓN", "Ttulo1") +
        Parrafo("Las enfermedades del corazón son la primera causa de muerte entre los adultos. Muchas de ellas "
                "pueden prevenirse con cambios sencillos en los hábitos de vida.") +
        Parrafo("Este informe resume los factores que más influyen en su aparición y las medidas que se "
                "recomiendan para reducirlos.") +
        Parrafo("FACTORES DE RIESGO MÁS IMPORTANTES", "Ttulo1") +
        Parrafo("El tabaquismo, la presión arterial alta, el colesterol elevado, la diabetes, la obesidad y la "
                "falta de actividad física son los factores de riesgo que más pesan.") +
        Parrafo("Varios de ellos se presentan juntos y su efecto se suma, por lo que conviene atenderlos a la vez.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
