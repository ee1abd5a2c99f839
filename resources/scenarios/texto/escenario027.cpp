// Scenario of item 27: advice for expectant mothers that the candidate
// saves as CUIDADOS ANTES DE NACER.docx in a new folder MI EMBARAZO.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario027(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Cuidados antes de nacer", "Ttulo1") +
        Parrafo("Los cuidados durante el embarazo protegen la salud de la madre y del bebé desde las primeras "
                "semanas de gestación.") +
        Parrafo("Consultas prenatales", "Ttulo2") +
        Parrafo("Acuda a su primera consulta en cuanto sepa que está embarazada y asista después a las citas que "
                "le indique su médico, al menos una vez al mes.") +
        Parrafo("Alimentación", "Ttulo2") +
        Parrafo("Coma frutas, verduras, cereales integrales y proteínas; tome el ácido fólico y el hierro que le "
                "receten y beba suficiente agua durante el día.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
