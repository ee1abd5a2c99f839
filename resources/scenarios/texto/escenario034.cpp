// Scenario of item 34: a civil registry's monthly report whose subtitle
// ACTOS REGISTRADOS (bookmark "msg") has no comment, nor has anything else;
// the candidate comments the subtitle with "AGREGUE FOTOGRAFÍA AQUÍ".
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario034(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Informe mensual del Registro Civil", "Ttulo1") +
        Parrafo("Durante el mes de marzo la oficina atendió a 1,240 personas en sus dos ventanillas.") +
        ParrafoMarcado("ACTOS REGISTRADOS", "msg", 0, "Ttulo2") +
        Parrafo("Se registraron 312 nacimientos, 58 matrimonios y 97 defunciones. Los nacimientos aumentaron un "
                "8 % respecto del mes anterior.") +
        Parrafo("Servicios", "Ttulo2") +
        Parrafo("Se expidieron 2,015 copias certificadas de actas, la mitad de ellas en el módulo electrónico.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
