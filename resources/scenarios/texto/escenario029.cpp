// Scenario of item 29: a photo studio's price list in a table, which the
// candidate saves as TABLA DE PRECIOS.docx in the folder MIS FOTOS.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Celda(std::string_view texto) { return "<w:tc><w:tcPr><w:tcW w:w=\"4320\" w:type=\"dxa\"/></w:tcPr>" + Parrafo(texto) + "</w:tc>"; }
std::string Fila(std::string_view a, std::string_view b) { return "<w:tr>" + Celda(a) + Celda(b) + "</w:tr>"; }
}  // namespace

void Escenario029(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Estudio fotográfico Luz de Tarde", "Ttulo1") +
        Parrafo("Precios vigentes de impresión y servicios:") +
        "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/>" + BordesDeTabla() +
        "</w:tblPr><w:tblGrid><w:gridCol w:w=\"4320\"/><w:gridCol w:w=\"4320\"/></w:tblGrid>" +
        Fila("Servicio", "Precio") + Fila("Fotografía tamaño infantil (6 piezas)", "$80.00") +
        Fila("Impresión 10 x 15 cm", "$6.00") + Fila("Impresión 20 x 25 cm", "$35.00") +
        Fila("Sesión de estudio", "$450.00") + "</w:tbl>" +
        Parrafo("Los precios incluyen IVA.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
