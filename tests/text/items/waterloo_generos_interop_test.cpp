// Items 107, 111, 112, 116, 117, 131 and 144 graded on documents LibreOffice
// Writer produced from their shared scenarios, and item 28 on its own
// agreement (the same final mark as 131), the candidate's change made
// through Writer, all in one editor: letters for the page numbers, a page
// break with a page style, one paragraph in two columns, a comment on a
// word, Título 1 on three headings, the file opened read-only (the final
// mark), letter paper for the columns' page (the
// pages counted by the editor). Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

const std::vector<CasoWriter> kCasos = {
    {"item028_intacto", 28, "[]", 0, {kIntacto}},
    // File > Properties > Security, open read-only: saved as the final mark.
    {"item028_solo_lectura", 28, R"([{"solo_lectura": true}])", 1, {""}},
    // Set and cleared again before saving: no mark, the untouched diagnosis.
    {"item028_solo_lectura_quitada", 28, R"([{"solo_lectura": true}, {"solo_lectura": false}])", 0, {kIntacto}},
    {"item107_intacto", 107, "[]", 0, {kIntacto}},
    // com.sun.star.style.NumberingType: 0 A B C, 1 a b c.
    {"item107_letras_mayusculas", 107, R"([{"numeracion_paginas": 0}])", 1, {""}},
    {"item107_letras_minusculas", 107, R"([{"numeracion_paginas": 1}])", 0,
     {"Aplicó la númeración de página al formato a, b, c, ... en lugar del formato A, B, C, ..."}},
    {"item111_intacto", 111, "[]", 0, {kIntacto}},
    {"item111_salto", 111, R"([{"salto_con_estilo": "El desenlace"}])", 1, {""}},
    {"item111_salto_en_otro_lugar", 111, R"([{"salto_con_estilo": "Con aquella derrota"}])", 0,
     {"No insertó el salto de sección para debajo del texto al sur del pueblo de Waterloo."}},
    {"item112_intacto", 112, "[]", 0, {kIntacto}},
    {"item112_dos_columnas", 112, R"([{"columnas_parrafo": "Quzmián se defendió", "cuantas": 2}])", 1, {""}},
    {"item112_tres_columnas", 112, R"([{"columnas_parrafo": "Quzmián se defendió", "cuantas": 3}])", 0,
     {kIntacto}},
    {"item116_intacto", 116, "[]", 0, {kIntacto}},
    {"item116_comentario", 116, R"([{"comentario": "pregoneros", "texto": "Investigar palabra"}])", 1, {""}},
    {"item116_otra_palabra", 116, R"([{"comentario": "Bruselas", "texto": "Investigar palabra"}])", 0,
     {"El comentario no esta asociado al texto PREGONEROS"}},
    {"item117_intacto", 117, "[]", 0, {kIntacto}},
    {"item117_titulo_1", 117,
     R"([{"estilo_de": "Épico", "nombre": "Heading 1"}, {"estilo_de": "Lírico", "nombre": "Heading 1"},
         {"estilo_de": "Dramático", "nombre": "Heading 1"}])",
     1, {""}},
    {"item117_titulo_2", 117,
     R"([{"estilo_de": "Épico", "nombre": "Heading 1"}, {"estilo_de": "Lírico", "nombre": "Heading 2"}])", 0,
     {"Aplicó el estilo Título 2 en lugar del estilo Título 1."}},
    {"item131_intacto", 131, "[]", 0, {kIntacto}},
    // Opened read-only: Writer writes the document's final mark.
    {"item131_solo_lectura", 131, R"([{"solo_lectura": true}])", 1, {""}},
    {"item144_intacto", 144, "[]", 0, {kIntacto}},
    {"item144_carta", 144, R"([{"papel_pagina": 2, "ancho": 21590, "alto": 27940}])", 1, {""}},
    {"item144_a4", 144, R"([{"papel_pagina": 2, "ancho": 21000, "alto": 29700}])", 0,
     {"No configuró el tamaño del papel carta solamente para el texto en columnas."}},
};

TEST(ItemsConWriter, CalificaWaterlooMorvascoYGenerosQueWriterGuarda) {
    CompruebaEnWriter("tervoxa_items_writer_107_144", kCasos);
}

}  // namespace
