// Scenario of item 30: an article on the Romance languages whose five
// headings are still in the style Normal (Web), each under its bookmark
// ("in", "lati", "cuales", "ven", "con", in this order); the candidate
// gives the five the style Título 2.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario030(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Las lenguas romances", "Ttulo1") + ParrafoMarcado("Introducción", "in", 0, "NormalWeb") +
        Parrafo("Las lenguas romances son las que nacieron del latín hablado en las provincias del Imperio "
                "romano.") +
        ParrafoMarcado("El latín vulgar", "lati", 1, "NormalWeb") +
        Parrafo("El latín que hablaban los soldados, los comerciantes y los colonos era distinto del latín "
                "escrito de los autores clásicos.") +
        ParrafoMarcado("Cuáles son las lenguas romances", "cuales", 2, "NormalWeb") +
        Parrafo("Entre las más habladas están el español, el portugués, el francés, el italiano y el rumano.") +
        ParrafoMarcado("Ventajas de aprender una lengua romance", "ven", 3, "NormalWeb") +
        Parrafo("Quien habla una de ellas reconoce con facilidad muchas palabras de las demás.") +
        ParrafoMarcado("Conclusiones", "con", 4, "NormalWeb") +
        Parrafo("El parentesco de estas lenguas sigue a la vista en su vocabulario y en su gramática.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        pugi::xml_node web = EstiloDeParrafo(d, "NormalWeb", "Normal (Web)");
        pugi::xml_node espacio = web.append_child("w:pPr").append_child("w:spacing");
        espacio.append_attribute("w:before") = "100";
        espacio.append_attribute("w:after") = "100";
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
