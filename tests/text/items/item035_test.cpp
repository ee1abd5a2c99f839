#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Tabla(BancoTexto& b) { return b.Documento().Cuerpo().child("w:tbl"); }

// Sets border `lado` of `bordes` (a <w:tblBorders> or <w:tcBorders>).
void Borde(pugi::xml_node bordes, const char* lado, const char* val, int ancho, const char* color = "FFC000") {
    pugi::xml_node n = bordes.child(lado) ? bordes.child(lado) : bordes.append_child(lado);
    n.remove_attributes();
    n.append_attribute("w:val") = val;
    n.append_attribute("w:sz") = ancho;
    n.append_attribute("w:space") = 0;
    n.append_attribute("w:color") = color;
}

// The candidate's borders: 1 pt orange outside and 3/4 pt orange vertical
// lines inside, the horizontal lines inside left as they were; then
// `ademas` changes the table's <w:tblBorders> or the table.
std::function<void(BancoTexto&)> Cuadricula(std::function<void(pugi::xml_node bordes, pugi::xml_node tabla)> ademas = {}) {
    return [=](BancoTexto& b) {
        pugi::xml_node bordes = Tabla(b).child("w:tblPr").child("w:tblBorders");
        for (const char* lado : {"w:top", "w:left", "w:bottom", "w:right"}) Borde(bordes, lado, "single", 8);
        Borde(bordes, "w:insideV", "single", 6);
        if (ademas) ademas(bordes, Tabla(b));
        b.Documento().MarcarCambiado();
    };
}

// Every horizontal line inside the same too: the cells' own bottoms go.
void HorizontalesUniformes(pugi::xml_node bordes, pugi::xml_node tabla) {
    Borde(bordes, "w:insideH", "single", 8);
    for (pugi::xpath_node tc : tabla.select_nodes(".//w:tc")) tc.node().child("w:tcPr").remove_child("w:tcBorders");
}

const std::string kSuspendida = "Se suspendió la revisión.";

class Item035 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item035, Califica) { Comprueba(35, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item035,
    CasosDe(35, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Cuadricula(), 1, {""}},
        Caso{"sin_tabla",
             [](BancoTexto& b) {
                 b.Documento().Cuerpo().remove_child(Tabla(b));
                 b.Documento().MarcarCambiado();
             },
             0, {"Al no existir una tabla en el documento, esta pregunta no se calificó."}},
        // The top shown, the left side still not: the walk stops past the first position.
        Caso{"solo_el_borde_superior",
             [](BancoTexto& b) {
                 Borde(Tabla(b).child("w:tblPr").child("w:tblBorders"), "w:top", "single", 8);
                 b.Documento().MarcarCambiado();
             },
             0, {"El tipo de borde no corresponde con el valor CUADRÍCULA."}},
        Caso{"con_diagonal",
             Cuadricula([](pugi::xml_node, pugi::xml_node tabla) {
                 pugi::xml_node pr = tabla.select_node(".//w:tcPr").node();
                 Borde(pr.child("w:tcBorders"), "w:tl2br", "single", 8);
             }),
             0, {"Error en el tipo de borde. " + kSuspendida}},
        Caso{"izquierdo_de_medio_punto",
             Cuadricula([](pugi::xml_node bordes, pugi::xml_node) { Borde(bordes, "w:left", "single", 4); }), 0,
             {"El ancho del borde izquierdo (1/2 pto) no es de 1 PUNTO. " + kSuspendida}},
        Caso{"derecho_doble_y_rojo",
             Cuadricula([](pugi::xml_node bordes, pugi::xml_node) { Borde(bordes, "w:right", "double", 8, "FF0000"); }),
             0,
             {"El borde derecho no corresponde al valor TODOS. El color del borde derecho no es MARRÓN. " + kSuspendida}},
        Caso{"inferior_de_3_puntos_en_negro",
             Cuadricula([](pugi::xml_node bordes, pugi::xml_node) { Borde(bordes, "w:bottom", "single", 24, "000000"); }),
             0,
             {"El ancho del borde inferior (3 pto) no es de 1 PUNTO. El color del borde inferior no es MARRÓN. " +
              kSuspendida}},
        // A whole grid of 1 pt: the horizontal lines inside are no longer mixed.
        Caso{"horizontales_interiores_de_1_punto", Cuadricula(HorizontalesUniformes), 0,
             {"El borde interior horizontal no corresponde al valor TODOS. " + kSuspendida}},
        // The vertical lines inside must be 3/4 pt; at 1 pt, nothing the
        // diagnosis asks of them is wrong, and only the stop is told.
        Caso{"verticales_interiores_de_1_punto",
             Cuadricula([](pugi::xml_node bordes, pugi::xml_node) { Borde(bordes, "w:insideV", "single", 8); }), 0,
             {kSuspendida}},
        Caso{"con_sombra",
             Cuadricula([](pugi::xml_node bordes, pugi::xml_node) {
                 bordes.child("w:right").append_attribute("w:shadow") = "1";
             }),
             0, {"Error: Estableció un sombreado a la tabla. " + kSuspendida}}}),
    NombreCaso);

}  // namespace
