// Scenario of item 24: a circular a few lines longer than one page, so that
// it takes two; the candidate shrinks it to one page in the print preview
// and zooms the preview to 88 %.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario024(std::string& bytes) {
    static constexpr const char* kTemas[] = {
        "Horario de atención", "Uso del estacionamiento", "Comedor", "Credenciales", "Vacaciones", "Capacitación",
        "Equipo de cómputo", "Protección civil", "Contacto"};
    std::string cuerpo = Parrafo("Circular 14/2024: disposiciones generales para el personal", "Ttulo1") +
                         Parrafo("A todo el personal de la oficina central:");
    for (const char* tema : kTemas) {
        cuerpo += Parrafo(tema, "Ttulo2");
        cuerpo += Parrafo(std::string("Las disposiciones sobre ") + tema +
                          " se aplican a partir del primer día del mes próximo. Cualquier duda debe consultarse con "
                          "el área de recursos humanos, que atenderá las solicitudes por escrito en un plazo de tres "
                          "días hábiles.");
    }
    cuerpo += Parrafo("Atentamente, la Dirección de Administración.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
