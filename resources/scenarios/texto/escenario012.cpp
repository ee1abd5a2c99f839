// Scenario of item 12: a school notice whose second line is an empty
// paragraph, with no field anywhere; the candidate puts there the date,
// updated automatically.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario012(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Escuela Secundaria Técnica número 14", "Ttulo1") + Parrafo("") +
        Parrafo("Estimados padres de familia:") +
        Parrafo("Les informamos que la reunión del primer bimestre se llevará a cabo en el auditorio de la "
                "escuela. En ella se entregarán las boletas de calificaciones y se presentará el calendario de "
                "actividades culturales.") +
        Parrafo("Agradecemos de antemano su puntual asistencia.") + Parrafo("Atentamente,") +
        Parrafo("La Dirección");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
