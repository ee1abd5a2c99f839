// Scenario of item 48: a table of states set with tabs; each of its
// paragraphs has six left tab stops, and the bookmark "estados" holds them
// all. The candidate aligns the second and third stops to the right.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A paragraph whose columns `celdas` are separated by tabs, with the six stops.
// `antes` and `despues` go right inside it, around its runs.
std::string Renglon(std::initializer_list<std::string_view> celdas, std::string_view antes = {},
                    std::string_view despues = {}) {
    std::string p = "<w:p><w:pPr><w:tabs>";
    for (int pos : {1134, 3402, 4820, 5954, 7088, 8222})
        p += "<w:tab w:val=\"left\" w:pos=\"" + std::to_string(pos) + "\"/>";
    p += "</w:tabs></w:pPr>" + std::string(antes);
    bool primera = true;
    for (std::string_view c : celdas) {
        if (!primera) p += "<w:r><w:tab/></w:r>";
        primera = false;
        p += "<w:r><w:t xml:space=\"preserve\">" + std::string(c) + "</w:t></w:r>";
    }
    return p + std::string(despues) + "</w:p>";
}
}  // namespace

void Escenario048(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Estados del centro del país", "Ttulo1") +
        Parrafo("Población y superficie de los estados del centro, según el último censo.") +
        Renglon({"", "Estado", "Población", "Superficie", "Municipios", "Capital"},
                "<w:bookmarkStart w:id=\"0\" w:name=\"estados\"/>") +
        Renglon({"", "Hidalgo", "3,082,841", "20,813", "84", "Pachuca"}) +
        Renglon({"", "Morelos", "1,971,520", "4,879", "36", "Cuernavaca"}) +
        Renglon({"", "Puebla", "6,583,278", "34,306", "217", "Puebla"}) +
        Renglon({"", "Querétaro", "2,368,467", "11,699", "18", "Querétaro"}) +
        Renglon({"", "Tlaxcala", "1,342,977", "3,997", "60", "Tlaxcala"}, {}, "<w:bookmarkEnd w:id=\"0\"/>") +
        Parrafo("Fuente: censo de población y vivienda.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
