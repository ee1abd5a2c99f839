// Scenario of item 17: a table of school fees without shading, with thin
// black borders; the candidate gives it yellow shading and 3 pt dark-blue
// borders.
#include <array>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// Each cell is 3000 twentieths of a point wide (150 pt), equal to its w:gridCol, and three of them
// give the table width of 9000. The bold property goes in before w:t because run properties must
// come first in a run.
std::string Celda(std::string_view texto, bool negrita = false) {
    std::string c = "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r>";
    if (negrita) c += "<w:rPr><w:b/></w:rPr>";
    return c + "<w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r></w:p></w:tc>";
}
}  // namespace

void Escenario017(std::string& bytes) {
    // The first row is the heading. Each row has three texts, one for each grid column declared
    // below.
    constexpr std::array<std::array<std::string_view, 3>, 5> kFilas{{
        {"Nivel", "Inscripción", "Colegiatura mensual"},
        {"Preescolar", "$1,800.00", "$1,450.00"},
        {"Primaria", "$2,100.00", "$1,700.00"},
        {"Secundaria", "$2,400.00", "$1,950.00"},
        {"Bachillerato", "$2,750.00", "$2,300.00"},
    }};
    std::string tabla =
        "<w:tbl><w:tblPr><w:tblW w:w=\"9000\" w:type=\"dxa\"/>" + BordesDeTabla() + "<w:tblLook w:val=\"04A0\"/></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
    // Only row 0 passes true for bold: "Nivel" gets w:b, "Preescolar" in row 1 does not.
    for (std::size_t f = 0; f < kFilas.size(); ++f) {
        tabla += "<w:tr>";
        for (std::string_view texto : kFilas[f]) tabla += Celda(texto, f == 0);
        tabla += "</w:tr>";
    }
    tabla += "</w:tbl>";
    // The table sits between paragraphs, and the closing one also gives the body the paragraph
    // Word expects after a table.
    const std::string cuerpo =
        Parrafo("Colegio Fray Bartolomé", "Ttulo1") +
        Parrafo("Cuotas del ciclo escolar", "Ttulo2") +
        Parrafo("Las cuotas de inscripción y colegiatura de cada nivel para el próximo ciclo son las siguientes:") +
        tabla + Parrafo("Las colegiaturas se cubren durante los primeros diez días de cada mes.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
