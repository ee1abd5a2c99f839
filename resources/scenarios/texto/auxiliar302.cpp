// Auxiliary template 302 (Calendario.dot) of item 6: the calendar template a
// new document is made from.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar302(std::string& bytes) {
    bytes = Documento(Parrafo("Calendario de actividades", "Ttulo1") + Parrafo("Mes:") + Parrafo("Responsable:") +
                          Parrafo("Actividades programadas"),
                      [](texto::Document& d) { EstilosBasicos(d); }, true);
}

}  // namespace tervoxa::escenarios_texto
