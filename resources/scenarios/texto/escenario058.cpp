// Scenario of item 58: the bookmark "mes" (the document's only one) on the
// line before six month names in calendar order, one per paragraph; the
// candidate sorts them in descending order.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario058(std::string& bytes) {
    std::string cuerpo = Parrafo("Calendario de cursos", "Ttulo1") +
                         "<w:p><w:r><w:t>Meses con cursos abiertos:</w:t></w:r>"
                         "<w:bookmarkStart w:id=\"0\" w:name=\"mes\"/><w:bookmarkEnd w:id=\"0\"/></w:p>";
    for (const char* mes : {"Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"})
        cuerpo += Parrafo(mes);
    cuerpo += Parrafo("Las inscripciones cierran una semana antes de cada curso.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
