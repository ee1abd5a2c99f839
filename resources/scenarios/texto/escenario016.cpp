// Scenario of item 16: a table of a quarter's sales whose total cell is
// empty, with the bookmark "formula" in it (the document's only one); the
// candidate inserts there a formula field that adds the amounts above
// (1607.5).
#include <array>
#include <utility>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Celda(std::string_view contenido) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr><w:p>" + std::string(contenido) +
           "</w:p></w:tc>";
}
std::string Texto(std::string_view t, bool negrita = false) {
    return std::string("<w:r>") + (negrita ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" +
           std::string(t) + "</w:t></w:r>";
}
}  // namespace

void Escenario016(std::string& bytes) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kVentas{{
        {"Centro", "450.25"},
        {"Norte", "380.75"},
        {"Sur", "512.00"},
        {"Oriente", "264.50"},
    }};
    std::string tabla =
        "<w:tbl><w:tblPr><w:tblW w:w=\"8000\" w:type=\"dxa\"/>" + BordesDeTabla() +
        "</w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr>" +
        Celda(Texto("Sucursal", true)) + Celda(Texto("Ventas (miles de pesos)", true)) + "</w:tr>";
    for (const auto& [sucursal, venta] : kVentas)
        tabla += "<w:tr>" + Celda(Texto(sucursal)) + Celda(Texto(venta)) + "</w:tr>";
    tabla += "<w:tr>" + Celda(Texto("Total", true)) +
             Celda("<w:bookmarkStart w:id=\"0\" w:name=\"formula\"/><w:bookmarkEnd w:id=\"0\"/>") + "</w:tr></w:tbl>";
    const std::string cuerpo =
        Parrafo("Informe de ventas", "Ttulo1") + Parrafo("Primer trimestre", "Ttulo2") +
        Parrafo("Las cuatro sucursales de la cadena vendieron en el trimestre las cantidades siguientes:") + tabla +
        Parrafo("El total del trimestre se compara con la meta anual en el informe de la dirección.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
