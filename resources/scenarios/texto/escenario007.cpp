// Scenario of item 7: a packing list with no style "Elementos" yet; the
// candidate creates that paragraph style with a red font.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario007(std::string& bytes) {
    const std::string cuerpo = Parrafo("Lista de equipo para el campamento", "Ttulo1") +
                               Parrafo("Revise que cada participante lleve los siguientes elementos:") +
                               Parrafo("Tienda de campaña") + Parrafo("Saco de dormir") + Parrafo("Linterna") +
                               Parrafo("Botiquín de primeros auxilios") +
                               Parrafo("La salida será el sábado a las 7:00 horas desde la entrada del parque.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
