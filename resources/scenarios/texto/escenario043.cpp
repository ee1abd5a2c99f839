// Scenario of item 43: a cultural centre's programme whose two titles are
// still plain: Times New Roman 12, automatic colour, not bold, left
// aligned, one text column. The bookmark "uno" covers both lines of the
// first title, "dos" the second title. The candidate sets the first title
// in Verdana 16, bold, blue (0, 112, 192), centred, and the second in
// Berlin Sans FB 13, bold, green (146, 208, 80), in two columns.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
constexpr const char* kLetra =
    "<w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
    "<w:sz w:val=\"24\"/></w:rPr>";

std::string Corrida(std::string_view texto) {
    // Built by appending: chains of + upset GCC's bounds warnings.
    std::string r("<w:r>");
    r.append(kLetra).append("<w:t xml:space=\"preserve\">").append(texto).append("</w:t></w:r>");
    return r;
}
}  // namespace

void Escenario043(std::string& bytes) {
    const std::string cuerpo =
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"uno\"/>" + Corrida("Centro Cultural Los Álamos") + "</w:p>" +
        "<w:p>" + Corrida("Programa de actividades de otoño") + "<w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("Durante los meses de septiembre a noviembre el centro ofrece talleres, conciertos y "
                "exposiciones abiertas a toda la comunidad. La inscripción es gratuita y se realiza en la "
                "recepción del centro de lunes a viernes.") +
        "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"dos\"/>" + Corrida("Talleres para jóvenes") +
        "<w:bookmarkEnd w:id=\"1\"/></w:p>" +
        Parrafo("Los talleres de fotografía, teatro y música se imparten los sábados por la mañana. Cada "
                "taller admite un máximo de veinte participantes de entre doce y dieciocho años.") +
        Parrafo("Al final del ciclo los participantes presentarán sus trabajos en una muestra abierta al "
                "público en la sala principal del centro.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
