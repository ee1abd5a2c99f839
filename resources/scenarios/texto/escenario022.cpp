// Scenario of item 22: a one-page announcement the candidate saves as the
// single-file web page PLANTILLA1.MHT.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario022(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Feria del libro infantil", "Ttulo1") +
        Parrafo("Del 3 al 12 de marzo la biblioteca municipal recibe a editoriales de todo el país con cuentos, "
                "historietas y libros ilustrados para niñas y niños de todas las edades.") +
        Parrafo("Actividades", "Ttulo2") +
        Parrafo("Lectura en voz alta todos los días a las 11:00 horas.") +
        Parrafo("Taller de ilustración los sábados a las 16:00 horas.") +
        Parrafo("Entrada libre.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
