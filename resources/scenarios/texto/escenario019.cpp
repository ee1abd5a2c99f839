// Scenario of item 19: a two-section article shown in print layout; the
// candidate switches the window to the reading layout.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario019(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("El maíz en la cocina mexicana", "Ttulo1") +
        Parrafo("El maíz es la base de la alimentación en México desde hace miles de años; de él se preparan "
                "tortillas, tamales, atoles y una gran variedad de antojitos.") +
        Parrafo("La nixtamalización", "Ttulo2") +
        Parrafo("Cocer el grano con cal mejora su valor nutritivo y permite formar la masa con la que se elaboran "
                "las tortillas.") +
        Parrafo("Variedades", "Ttulo2") +
        Parrafo("En el país se cultivan más de cincuenta razas de maíz, de colores que van del blanco al azul y "
                "al rojo.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
