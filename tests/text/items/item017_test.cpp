/*
 * Checks the grading of item 17, where a table needs yellow shading and dark blue three-point
 * borders. Sombrea and Bordes each return a function that edits the XML of the first table, and
 * Luego joins two of them into one preparation. Each entry of the suite pairs a preparation with
 * the score and the diagnosis expected from it, and the parameterized test hands it to Comprueba.
 * The helpers write to the XML directly and call MarcarCambiado once their edits are done.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Tables are counted from 1. If w:tblPr were absent, pugixml would return an empty node, and edits
// through it would do nothing.
pugi::xml_node PropiedadesDeTabla(BancoTexto& b) { return b.Documento().Tables().Item(1).Xml().child("w:tblPr"); }

// Shading as the editor writes it: on the table and on every cell.
std::function<void(BancoTexto&)> Sombrea(const char* relleno) {
    return [relleno](BancoTexto& b) {
        auto& d = b.Documento();
        pugi::xml_node tbl = d.Tables().Item(1).Xml();
        auto pon = [&](pugi::xml_node pr) {
            // An existing w:shd is reused, so shading the same element again replaces the fill
            // instead of adding a sibling. Clearing the attributes first leaves exactly the three
            // set below.
            pugi::xml_node shd = pr.child("w:shd") ? pr.child("w:shd") : pr.append_child("w:shd");
            shd.remove_attributes();
            shd.append_attribute("w:val") = "clear";
            shd.append_attribute("w:color") = "auto";
            shd.append_attribute("w:fill") = relleno;
        };
        pon(tbl.child("w:tblPr"));
        // A cell without w:tcPr stays unshaded without an error, because pugixml ignores an append
        // on an empty node.
        for (pugi::xml_node tr : tbl.children("w:tr"))
            for (pugi::xml_node tc : tr.children("w:tc")) pon(tc.child("w:tcPr"));
        d.MarcarCambiado();
    };
}

// The table's borders named in `lados` (top, left, bottom, right, insideH, insideV).
std::function<void(BancoTexto&)> Bordes(std::vector<const char*> lados, int ancho, const char* color) {
    return [lados, ancho, color](BancoTexto& b) {
        pugi::xml_node bordes = PropiedadesDeTabla(b).child("w:tblBorders");
        for (const char* lado : lados) {
            // Changes borders that already exist: for a side absent from w:tblBorders the node is
            // empty and both assignments are lost.
            pugi::xml_node x = bordes.child(lado);
            // w:sz counts eighths of a point, so 24 is 3 points and 8 is 1 point.
            x.attribute("w:sz") = ancho;
            x.attribute("w:color") = color;
        }
        b.Documento().MarcarCambiado();
    };
}

const std::vector<const char*> kTodos{"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
const std::vector<const char*> kSinInteriorHorizontal{"w:top", "w:left", "w:bottom", "w:right", "w:insideV"};

class Item017 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item017, Califica) { Comprueba(17, GetParam()); }

// With no shading, the borders decide the text: six right ones give the missing background, the
// top one alone gives the incomplete border.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item017,
    CasosDe(17, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"amarillo_y_bordes_azul_oscuro", Luego(Sombrea("FFFF00"), Bordes(kTodos, 24, "002060")), 1, {""}},
        // The inside horizontal border is not judged.
        Caso{"interior_horizontal_sin_cambiar", Luego(Sombrea("FFFF00"), Bordes(kSinInteriorHorizontal, 24, "002060")),
             1, {""}},
        // Right borders, no shading: it is the shading that is missing
        // (the same dark blue in both walks).
        Caso{"bordes_sin_sombreado", Bordes(kTodos, 24, "002060"), 0,
             {"No aplicó un color de fondo a la tabla."}},
        Caso{"solo_borde_superior_sin_sombreado", Bordes({"w:top"}, 24, "002060"), 0,
             {"No aplicó un borde a toda la tabla."}},
        Caso{"sombreado_de_otro_color", Luego(Sombrea("92D050"), Bordes(kTodos, 24, "002060")), 0,
             {"No aplicó un sombreado amarillo a la Tabla."}},
        Caso{"amarillo_con_los_bordes_de_inicio", Sombrea("FFFF00"), 0,
             {"No aplicó un borde azul oscuro de tres puntos a toda la tabla."}},
        // The editor's own "dark blue" is another colour (red 0, green 0, blue 128).
        Caso{"azul_oscuro_del_editor", Luego(Sombrea("FFFF00"), Bordes(kTodos, 24, "000080")), 0,
             {"No aplicó un borde azul oscuro de tres puntos a toda la tabla."}},
        Caso{"bordes_de_un_punto", Luego(Sombrea("FFFF00"), Bordes(kTodos, 8, "002060")), 0,
             {"No aplicó un borde azul oscuro de tres puntos a toda la tabla."}},
        Caso{"interior_vertical_sin_cambiar",
             Luego(Sombrea("FFFF00"), Bordes({"w:top", "w:left", "w:bottom", "w:right", "w:insideH"}, 24, "002060")), 0,
             {"No aplicó un borde azul oscuro de tres puntos a toda la tabla."}},
        Caso{"sin_tabla",
             [](BancoTexto& b) {
                 auto& d = b.Documento();
                 d.Cuerpo().remove_child(d.Tables().Item(1).Xml());
                 d.MarcarCambiado();
             },
             0, {"Al no existir una tabla en el documento, esta pregunta no se calificó"}},
        // A second table, neither shaded: the first one is judged for its shading.
        Caso{"dos_tablas_sin_sombreado",
             [](BancoTexto& b) {
                 auto& d = b.Documento();
                 // The copy lands right after the original, so Item(1) is still the original
                 // table.
                 d.Cuerpo().insert_copy_after(d.Tables().Item(1).Xml(), d.Tables().Item(1).Xml());
                 d.MarcarCambiado();
             },
             0, {"No aplicó un sombreado amarillo a la Tabla."}}}),
    NombreCaso);

}  // namespace
