// Items 15 to 18 graded on documents LibreOffice Writer produced from their
// scenarios, the candidate's change made through Writer's own commands, all
// documents in one editor: a link pointed at a bookmark, a table cell's
// formula, the table's background and borders, a paragraph moved up (its
// lines laid out by the editor). Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kIntacto =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.";

const std::vector<CasoWriter> kCasos = {
    {"item15_intacto", 15, "[]", 0, {kIntacto}},
    {"item15_al_marcador", 15, R"([{"vinculo": 1, "destino": "#Alcohol"}])", 1, {""}},
    {"item16_intacto", 16, "[]", 0, {kIntacto}},
    {"item16_formula_de_la_celda", 16, R"([{"formula_celda": "B6", "formula": "sum <B2:B5>"}])", 1, {""}},
    {"item16_otra_suma", 16, R"([{"formula_celda": "B6", "formula": "sum <B2:B4>"}])", 0,
     {"El resutado (1343) no es correcto."}},
    {"item17_intacto", 17, "[]", 0, {kIntacto}},
    {"item17_resuelto", 17, R"([{"fondo_tabla": "FFFF00"}, {"bordes_tabla": "002060", "ancho_pt": 3}])", 1, {""}},
    {"item17_bordes_sin_fondo", 17, R"([{"bordes_tabla": "002060", "ancho_pt": 3}])", 0,
     {"No aplicó un color de fondo a la tabla."}},
    {"item17_azul_oscuro_del_editor", 17, R"([{"fondo_tabla": "FFFF00"}, {"bordes_tabla": "000080", "ancho_pt": 3}])",
     0, {"No aplicó un borde azul oscuro de tres puntos a toda la tabla."}},
    {"item18_intacto", 18, "[]", 0, {kIntacto}},
    {"item18_resuelto", 18, R"([{"sube_parrafo": "Con objeto de", "veces": 3}])", 1, {""}},
    {"item18_sobre_el_subtitulo", 18, R"([{"sube_parrafo": "Con objeto de", "veces": 4}])", 0,
     {"No movió de forma correcta el párrafo."}},
};

TEST(ItemsConWriter, CalificaLoQueWriterGuarda) { CompruebaEnWriter("tervoxa_items_writer", kCasos); }

}  // namespace
