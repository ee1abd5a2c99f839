// Auxiliary document 301 (Revisado.docx) of item 4: the reviewed copy the
// candidate combines with the scenario.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar301(std::string& bytes) {
    bytes = Documento(Parrafo("Informe trimestral de ventas", "Ttulo1") +
                          Parrafo("Las ventas del trimestre superaron la meta en un doce por ciento.") +
                          Parrafo("La región norte aportó la mayor parte del crecimiento."),
                      [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
