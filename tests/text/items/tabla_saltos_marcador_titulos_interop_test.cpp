// Items 37, 38, 40 and 43 graded on documents LibreOffice Writer produced
// from their scenarios, the candidate's change made through Writer's own
// commands, all documents in one editor: a table inserted over the text
// width, page breaks with a page style (the page count laid out by the
// editor), a bookmark at a heading, the fonts, alignment and columns of two
// titles. Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(tervoxa::textocal::kNoResuelto);
constexpr const char* kTitulos =
    R"([{"letra": "uno", "fuente": "Verdana", "puntos": 16, "negrita": true, "color": "0070C0"}, {"centra": "uno"},
        {"letra": "dos", "fuente": "Berlin Sans FB", "puntos": 13, "negrita": true, "color": "92D050"},
        {"columnas": "dos", "cuantas": 2}])";

const std::vector<CasoWriter> kCasos = {
    {"item37_intacto", 37, "[]", 0, {kIntacto}},
    {"item37_tabla_de_4_por_10", 37, R"([{"tabla": [4, 10], "tras": "Tabla de inventario:"}])", 1, {""}},
    {"item37_tabla_de_4_por_8", 37, R"([{"tabla": [4, 8], "tras": "Tabla de inventario:"}])", 0,
     {"El número de filas especificado (8) no es correcto. La revisión se suspendió."}},
    {"item38_intacto", 38, "[]", 0, {kIntacto}},
    {"item38_ambos_saltos", 38,
     R"([{"salto_con_estilo": "CLAUSULA TERCERA"}, {"salto_con_estilo": "CLAUSULA QUINTA"}])", 1, {""}},
    {"item38_solo_tercera", 38, R"([{"salto_con_estilo": "CLAUSULA TERCERA"}])", 0,
     {"No insertó los saltos de sección página siguiente necesarios. No insertó el salto de sección para la "
      "CLAUSULA QUINTA."}},
    {"item38_solo_quinta", 38, R"([{"salto_con_estilo": "CLAUSULA QUINTA"}])", 0,
     {"No insertó los saltos de sección página siguiente necesarios. No insertó el salto de sección para la "
      "CLAUSULA TERCERA."}},
    {"item40_intacto", 40, "[]", 0, {kIntacto}},
    {"item40_marcador", 40, R"([{"marcador": "Marca1", "al_inicio": "Su grupo"}])", 1, {""}},
    {"item40_otro_nombre", 40, R"([{"marcador": "Marca", "al_inicio": "Su grupo"}])", 0,
     {"No existe un marcador con el nombre Marca1."}},
    {"item43_intacto", 43, "[]", 0, {kIntacto, kIntacto}},
    {"item43_ambos_titulos", 43, kTitulos, 2, {"", ""}},
    {"item43_segundo_sin_columnas", 43,
     R"([{"letra": "uno", "fuente": "Verdana", "puntos": 16, "negrita": true, "color": "0070C0"}, {"centra": "uno"},
         {"letra": "dos", "fuente": "Berlin Sans FB", "puntos": 13, "negrita": true, "color": "92D050"}])",
     1, {"", "El número de columnas (1) no es correcto."}},
};

TEST(ItemsConWriter, CalificaTablaSaltosMarcadorYTitulosQueWriterGuarda) {
    CompruebaEnWriter("tervoxa_items_writer_37_43", kCasos);
}

}  // namespace
