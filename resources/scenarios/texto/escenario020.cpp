// Scenario of item 20: a short notice the candidate saves again as
// ARCHIVO CON CAMBIOS.docx in the folder RESPALDOS with a password to open.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario020(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Aviso de mantenimiento del sistema de nómina", "Ttulo1") +
        Parrafo("El próximo sábado se actualizará el sistema de nómina de la empresa. Durante la actualización "
                "no será posible consultar recibos ni registrar incidencias.") +
        Parrafo("Cambios incluidos", "Ttulo2") +
        Parrafo("Se agregan los reportes de horas extra por departamento y la descarga de recibos en formato "
                "electrónico.") +
        Parrafo("Los documentos con información de los empleados deben guardarse con una contraseña antes de "
                "enviarse a otras áreas.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
