// Items 114, 121, 123 and 126 graded on documents LibreOffice Writer produced
// from their shared scenario "Paises del mundo", all in one editor: saved
// untouched, and with the candidate's change made through Writer (table 5
// sorted by its dates read as text or as numbers, table 2's columns 2 cm
// wide, a formula row added to table 4 as Table > Formula writes it, table
// 4's heading cells merged). Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

const std::vector<CasoWriter> kCasos = {
    {"item114_intacto", 114, "[]", 0, {kIntacto}},
    {"item114_por_fecha", 114, R"([{"ordena_tabla": 5, "columna": 3}])", 1, {""}},
    {"item114_por_fecha_como_numero", 114, R"([{"ordena_tabla": 5, "columna": 3, "tipo": "NUMERIC"}])", 1, {""}},
    {"item114_por_capital", 114, R"([{"ordena_tabla": 5, "columna": 2}])", 0,
     {"No ordenó la tabla de acuerdo a lo solicitado."}},
    // Writer moves two of table 2's column boundaries by a twip when it
    // saves (1396, 1218 and 1240 twips come back as 1395, 1219 and 1239,
    // whatever the table's width and indent): the untouched table no longer
    // has the six widths, nor one common width.
    {"item121_intacto_guardado_por_writer", 121, "[]", 0,
     {"No modificó el ancho de las columnas de forma equitativa a 2 cm."}},
    {"item121_dos_cm", 121, R"([{"ancho_columnas_cm": 2, "tabla": 2}])", 1, {""}},
    {"item123_intacto", 123, "[]", 0, {kIntacto}},
    // Written as the field " =sum A1:A9" whose result is 8 (the heading
    // counts as 0).
    {"item123_suma", 123, R"([{"fila_con_formula": 4, "formula": "sum <A1:A9>"}])", 1, {""}},
    {"item123_suma_de_los_datos", 123, R"([{"fila_con_formula": 4, "formula": "sum <A2:A9>"}])", 1, {""}},
    {"item126_intacto", 126, "[]", 0, {kIntacto}},
    {"item126_combinadas", 126, R"([{"combina_celdas": 4, "rango": "A1:B1"}])", 1, {""}},
    {"item126_otro_par", 126, R"([{"combina_celdas": 4, "rango": "B1:C1"}])", 0,
     {"No combinó las celdas País y Nombre."}},
};

TEST(ItemsConWriter, CalificaLoQueWriterGuardaDeLasOchoTablas) {
    CompruebaEnWriter("tervoxa_items_writer_paises", kCasos);
}

}  // namespace
