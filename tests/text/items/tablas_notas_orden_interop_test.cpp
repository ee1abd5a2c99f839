// Items 53 to 58 and 60 graded on documents LibreOffice Writer produced from
// their scenarios, the candidate's change made through Writer's own
// commands, all documents in one editor: a merged and centred first row,
// an endnote and a footnote with their numbering, exact row heights, a
// picture placed from the page text area, month lines sorted (laid out by
// the editor) and keep-with-next. Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

// Writer's numbering types: 1 a, b, c; 3 i, ii, iii; 4 1, 2, 3.
const std::vector<CasoWriter> kCasos = {
    {"item53_intacto", 53, "[]", 0, {kIntacto}},
    {"item53_combinada", 53, R"([{"combina_fila": 1}])", 1, {""}},
    {"item54_intacto", 54, "[]", 0, {kIntacto}},
    {"item54_romanos", 54,
     R"([{"nota": "endnote", "tras": "salud", "texto": "Estrictamente bajo supervisión de su médico", "formato": 3}])",
     1, {""}},
    {"item54_arabigos", 54,
     R"([{"nota": "endnote", "tras": "salud", "texto": "Estrictamente bajo supervisión de su médico", "formato": 4}])",
     0, {"No selecionó el formato de numeración i, ii, iii,…"}},
    {"item55_intacto", 55, "[]", 0, {kIntacto}},
    {"item55_letras", 55,
     R"([{"nota": "footnote", "tras": "Propiedades de Júpiter", "texto": "Propiedades generales del planeta", "formato": 1}])",
     1, {""}},
    {"item56_intacto", 56, "[]", 0, {kIntacto}},
    {"item56_exacto", 56, R"([{"alto_filas_cm": 1.5}])", 1, {""}},
    {"item57_intacto", 57, "[]", 0, {kIntacto}},
    {"item57_desde_el_area_de_texto", 57, R"([{"imagen_cm": [2.5, 11]}])", 1, {""}},
    // Measured from the paragraph area: written relative to the paragraph and the column.
    {"item57_desde_el_area_del_parrafo", 57, R"([{"imagen_cm": [2.5, 11], "relacion": 0}])", 0,
     {"No estableció la posición vertical absoluta de la imagen por debajo del margen. No estableció la posición "
      "horizontal absoluta de la imagen a la derecha del margen."}},
    {"item58_intacto", 58, "[]", 0, {kIntacto}},
    {"item58_descendente", 58, R"([{"ordena": "Meses con cursos", "filas": 6, "ascendente": false}])", 1, {""}},
    {"item58_ascendente", 58, R"([{"ordena": "Meses con cursos", "filas": 6, "ascendente": true}])", 0, {kIntacto}},
    {"item60_intacto", 60, "[]", 0, {kIntacto}},
    {"item60_conservar", 60, R"([{"conserva_con_siguiente": "Se recomienda"}])", 1, {""}},
};

TEST(ItemsConWriter, CalificaLoQueWriterGuardaDeTablasNotasYOrden) {
    CompruebaEnWriter("tervoxa_items_writer_51", kCasos);
}

}  // namespace
