// Scenario of item 56: one table of exchange rates whose rows are at least
// 0.6 cm high (340 twips), with the bookmark "tabla" in its first cell; the
// candidate makes every row exactly 1.5 cm high.
#include <array>
#include <utility>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Celda(std::string_view contenido) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr><w:p>" + std::string(contenido) +
           "</w:p></w:tc>";
}
std::string Texto(std::string_view t) { return "<w:r><w:t>" + std::string(t) + "</w:t></w:r>"; }
std::string Fila(std::string_view a, std::string_view b) {
    return "<w:tr><w:trPr><w:trHeight w:val=\"340\" w:hRule=\"atLeast\"/></w:trPr>" + Celda(a) + Celda(b) + "</w:tr>";
}
}  // namespace

void Escenario056(std::string& bytes) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTipos{{
        {"Dólar", "17.05"},
        {"Euro", "18.60"},
        {"Libra", "21.70"},
    }};
    std::string tabla = "<w:tbl><w:tblPr><w:tblW w:w=\"8000\" w:type=\"dxa\"/>" + BordesDeTabla() +
                        "</w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid>" +
                        Fila("<w:bookmarkStart w:id=\"0\" w:name=\"tabla\"/><w:bookmarkEnd w:id=\"0\"/>" +
                                 Texto("Moneda"),
                             Texto("Pesos"));
    for (const auto& [moneda, pesos] : kTipos) tabla += Fila(Texto(moneda), Texto(pesos));
    tabla += "</w:tbl>";
    const std::string cuerpo = Parrafo("Tipo de cambio", "Ttulo1") +
                               Parrafo("Cotizaciones de venta al cierre de la jornada:") + tabla +
                               Parrafo("Fuente: casas de cambio de la ciudad.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
