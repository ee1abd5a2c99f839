// Scenario of item 47: a stationery price list, nine paragraphs around one
// table of 34 rows by 4 columns (with the rows' ends, 179 paragraphs as the
// word processor counts them, over two pages). The candidate converts the
// table to text separated by tabs: 43 paragraphs on one page, 519 words.
// The prices are written after a blank, so that a comma separator, which
// takes the blanks after it, counts fewer words than a tab.
#include <array>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A cell of one 9 pt line without spacing: converted to text, the 34 rows
// fit on one page with the rest.
std::string Celda(std::string_view texto) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"2160\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"18\"/></w:rPr><w:t xml:space=\"preserve\">" +
           std::string(texto) + "</w:t></w:r></w:p></w:tc>";
}
}  // namespace

void Escenario047(std::string& bytes) {
    static constexpr std::array<std::array<const char*, 4>, 34> kFilas = {{
        {"Clave", "Artículo", "Unidad", " Precio"},
        {"P-101", "Lápiz", "Caja", " 38.50"},         {"P-102", "Bolígrafo azul", "Caja", " 52.00"},
        {"P-103", "Bolígrafo negro", "Caja", " 52.00"}, {"P-104", "Marcador", "Pieza", " 14.90"},
        {"P-105", "Goma", "Pieza", " 4.50"},          {"P-106", "Sacapuntas", "Pieza", " 9.80"},
        {"P-107", "Regla", "Pieza", " 12.00"},         {"P-108", "Tijeras", "Pieza", " 27.40"},
        {"P-109", "Pegamento", "Pieza", " 16.30"},     {"P-110", "Cinta adhesiva", "Rollo", " 11.20"},
        {"P-111", "Engrapadora", "Pieza", " 85.00"},   {"P-112", "Grapas", "Caja", " 18.60"},
        {"P-113", "Clips", "Caja", " 10.40"},          {"P-114", "Carpeta", "Pieza", " 6.70"},
        {"P-115", "Folder", "Paquete", " 95.00"},      {"P-116", "Sobre", "Paquete", " 64.00"},
        {"P-117", "Cuaderno", "Pieza", " 29.90"},      {"P-118", "Libreta", "Pieza", " 21.50"},
        {"P-119", "Papel bond", "Paquete", " 98.00"},  {"P-120", "Papel opalina", "Paquete", " 74.00"},
        {"P-121", "Etiquetas", "Paquete", " 45.00"},   {"P-122", "Corrector", "Pieza", " 15.80"},
        {"P-123", "Resaltador", "Pieza", " 13.60"},    {"P-124", "Calculadora", "Pieza", " 189.00"},
        {"P-125", "Perforadora", "Pieza", " 112.00"},  {"P-126", "Archivero", "Pieza", " 640.00"},
        {"P-127", "Pizarrón", "Pieza", " 520.00"},     {"P-128", "Borrador", "Pieza", " 22.00"},
        {"P-129", "Gises", "Caja", " 31.00"},          {"P-130", "Compás", "Pieza", " 48.00"},
        {"P-131", "Transportador", "Pieza", " 8.90"},  {"P-132", "Escuadras", "Juego", " 26.00"},
        {"P-133", "Colores", "Caja", " 57.00"},
    }};
    std::string tabla = "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/>" + BordesDeTabla() +
                        "</w:tblPr><w:tblGrid>";
    for (int c = 0; c < 4; ++c) tabla += "<w:gridCol w:w=\"2160\"/>";
    tabla += "</w:tblGrid>";
    for (const auto& fila : kFilas) {
        // Rows of at least 1 cm: the table alone fills more than a page.
        tabla += "<w:tr><w:trPr><w:trHeight w:val=\"567\"/></w:trPr>";
        for (const char* celda : fila) tabla += Celda(celda);
        tabla += "</w:tr>";
    }
    tabla += "</w:tbl>";
    const std::string cuerpo =
        Parrafo("Papelería La Pluma", "Ttulo1") +
        Parrafo("Lista de precios de artículos de oficina y escolares para el ciclo que inicia.") +
        Parrafo("Artículos de venta", "Ttulo2") +
        Parrafo("Los precios incluyen impuestos y se respetan durante todo el mes.") + tabla +
        Parrafo("Condiciones", "Ttulo2") +
        Parrafo("Los pedidos mayores a mil pesos se entregan sin costo en la ciudad.") +
        Parrafo("Los pagos se reciben en efectivo, con tarjeta o por transferencia bancaria.") +
        Parrafo("Precios sujetos a cambio.") + Parrafo("");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
