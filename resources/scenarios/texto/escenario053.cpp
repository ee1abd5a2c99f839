// Scenario of item 53: one table whose first row holds the title in two
// cells (the second empty), left-aligned; the candidate merges the first
// row into one cell and centres it.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Celda(std::string_view texto) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>" + std::string(texto) +
           "</w:t></w:r></w:p></w:tc>";
}
std::string Fila(std::string_view a, std::string_view b) { return "<w:tr>" + Celda(a) + Celda(b) + "</w:tr>"; }
}  // namespace

void Escenario053(std::string& bytes) {
    const std::string tabla =
        "<w:tbl><w:tblPr><w:tblW w:w=\"8000\" w:type=\"dxa\"/>" + BordesDeTabla() +
        "</w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid>" +
        Fila("Horario de atención", "") + Fila("Lunes a viernes", "9:00 a 18:00") + Fila("Sábado", "9:00 a 14:00") +
        Fila("Domingo", "Cerrado") + "</w:tbl>";
    const std::string cuerpo = Parrafo("Biblioteca municipal", "Ttulo1") +
                               Parrafo("La biblioteca atiende al público en el horario siguiente:") + tabla +
                               Parrafo("Los días festivos permanece cerrada.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
