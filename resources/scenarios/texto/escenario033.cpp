// Scenario of item 33: a packing list for a school camp whose items are a
// bulleted list, its first item under the bookmark "Lista"; the candidate
// makes it a numbered list. (The bookmark stays in one paragraph: one that
// spans list items the editor stores as two bookmarks of that name.)
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A list item of list 1, its first level.
std::string Elemento(std::string_view texto, std::string_view antes = {}, std::string_view despues = {}) {
    return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>" + std::string(antes) +
           "<w:r><w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r>" + std::string(despues) + "</w:p>";
}
}  // namespace

void Escenario033(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Campamento escolar de verano", "Ttulo1") +
        Parrafo("Cada alumno debe llevar en su mochila lo siguiente:") +
        Elemento("Saco de dormir", "<w:bookmarkStart w:id=\"0\" w:name=\"Lista\"/>", "<w:bookmarkEnd w:id=\"0\"/>") +
        Elemento("Lámpara de mano") + Elemento("Cantimplora") + Elemento("Repelente de insectos") +
        Elemento("Ropa abrigadora") +
        Parrafo("Los objetos deben ir marcados con el nombre del alumno.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        ParteDelDocumento(
            d, "numbering", "/word/numbering.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml",
            "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"hybridMultilevel\"/>"
            "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\u2022\"/>"
            "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>"
            "</w:lvl>"
            "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>");
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
