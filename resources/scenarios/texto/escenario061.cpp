// Scenario of item 61: a short contract draft, unprotected; the candidate
// protects it so that only tracked changes are allowed, with a password
// (its settings part holds the protection).
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario061(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Contrato de prestación de servicios", "Ttulo1") +
        Parrafo("El presente contrato establece las condiciones bajo las cuales el proveedor prestará los servicios "
                "de mantenimiento de equipo de cómputo a la empresa contratante.") +
        Parrafo("Cláusulas", "Ttulo2") +
        Parrafo("Primera. El proveedor atenderá cada solicitud en un plazo no mayor de 24 horas hábiles.") +
        Parrafo("Segunda. Cualquier cambio a este documento deberá quedar registrado para su revisión por ambas "
                "partes.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PonAjustes(d);
    });
}

}  // namespace tervoxa::escenarios_texto
