// Scenario of item 63: a band's biography whose heading "Su discografía" is
// followed by an empty line, where the candidate inserts a chart made from
// the workbook Discos(Ruta-Solar).xls the preparation leaves beside it.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario063(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Ruta Solar", "Ttulo1") +
        Parrafo("Ruta Solar es una agrupación de rock progresivo formada a finales de los años sesenta, conocida "
                "por sus largas composiciones instrumentales.") +
        Parrafo("Su discografía", "Ttulo2") + Parrafo("") +
        Parrafo("Las ventas de cada disco se expresan como porcentaje del total de la agrupación.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
