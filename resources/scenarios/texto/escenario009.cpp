// Scenario of item 9: a report whose first heading, "Introducción", is still
// in the Normal style (the bookmark "intro" marks its start: the grader
// selects the 12 characters after it); the candidate gives it Título 2.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario009(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Las energías renovables en México", "Ttulo1") +
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"intro\"/><w:bookmarkEnd w:id=\"0\"/>"
        "<w:r><w:t>Introducción</w:t></w:r></w:p>" +
        Parrafo("Las fuentes de energía renovable aprovechan recursos que la naturaleza repone de manera "
                "continua, como el sol, el viento, el agua y el calor de la tierra.") +
        Parrafo("Antecedentes", "Ttulo2") +
        Parrafo("Durante las últimas dos décadas la capacidad instalada de generación solar y eólica creció de "
                "forma sostenida en todo el país.") +
        Parrafo("Conclusiones", "Ttulo2") +
        Parrafo("Diversificar las fuentes de energía reduce la dependencia de los combustibles fósiles.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
