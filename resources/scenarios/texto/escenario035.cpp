// Scenario of item 35: a course timetable whose first table has a bottom
// border only, no top, side or vertical lines, and horizontal lines inside
// that differ by row (a double blue line under the heading row, thin grey
// lines between the others). The candidate gives the table a 1 pt orange
// outside border and 3/4 pt orange vertical lines inside, and leaves the
// horizontal lines inside as they are.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A row of three cells whose bottom border is `abajo` (a <w:bottom>; none: the table's).
std::string Fila(std::string_view a, std::string_view b, std::string_view c, std::string_view abajo = {}) {
    std::string fila = "<w:tr>";
    for (std::string_view texto : {a, b, c}) {
        fila.append("<w:tc><w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\"/>");
        if (!abajo.empty()) fila.append("<w:tcBorders>").append(abajo).append("</w:tcBorders>");
        fila.append("</w:tcPr>").append(Parrafo(texto)).append("</w:tc>");
    }
    return fila + "</w:tr>";
}
constexpr std::string_view kDobleAzul = "<w:bottom w:val=\"double\" w:sz=\"6\" w:space=\"0\" w:color=\"1F4E79\"/>";
constexpr std::string_view kFinaGris = "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A6A6A6\"/>";
}  // namespace

void Escenario035(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Curso de fotografía digital", "Ttulo1") +
        Parrafo("Las sesiones se imparten en el aula 3 del centro cultural.") +
        "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/><w:tblBorders>"
        "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tblBorders></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"2880\"/></w:tblGrid>" +
        Fila("Sesión", "Tema", "Horario", kDobleAzul) +
        Fila("1", "La cámara y sus controles", "Lunes de 17:00 a 19:00", kFinaGris) +
        Fila("2", "Exposición e iluminación", "Miércoles de 17:00 a 19:00", kFinaGris) +
        Fila("3", "Composición", "Lunes de 17:00 a 19:00", kFinaGris) +
        Fila("4", "Edición de imágenes", "Miércoles de 17:00 a 19:00") + "</w:tbl>" +
        Parrafo("Cada alumno debe traer su propia cámara.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
