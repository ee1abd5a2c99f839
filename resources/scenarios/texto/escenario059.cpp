// Scenario of item 59: a document with one plain table; the candidate
// writes the macro line that gives it the style "Tabla clásica 3".
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Celda(std::string_view texto) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>" + std::string(texto) +
           "</w:t></w:r></w:p></w:tc>";
}
}  // namespace

void Escenario059(std::string& bytes) {
    const std::string tabla = "<w:tbl><w:tblPr><w:tblW w:w=\"8000\" w:type=\"dxa\"/></w:tblPr>"
                              "<w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid>"
                              "<w:tr>" + Celda("Producto") + Celda("Existencia") + "</w:tr>"
                              "<w:tr>" + Celda("Cuadernos") + Celda("120") + "</w:tr>"
                              "<w:tr>" + Celda("Lápices") + Celda("340") + "</w:tr></w:tbl>";
    const std::string cuerpo = Parrafo("Inventario de papelería", "Ttulo1") + tabla;
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
