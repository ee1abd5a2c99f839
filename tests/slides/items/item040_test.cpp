// Item 40: a gradient fill on the rectangle of slide 1.
#include "slides/items/tres_formas_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

// Expected when the rectangle's fill is neither solid nor gradient, as with a pattern or a
// picture. A fill that still reads as solid gets the unsolved message instead.
const std::string kOtroRelleno = "Modificó el relleno de la figura rectangular pero no aplicó un relleno degradado";

// What decides is the kind of fill on shape 1. The gradient's colours do not matter, fixed or from
// the theme, and a gradient on shape 3 leaves the exercise unsolved.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sinresolver"}},
    {"degradado", [](BancoDiapo& b) { PonRelleno(b, 1, Degradado(Rgb("FFFFFF"), Rgb("4F81BD"))); }, 1, {""}},
    {"degradado_de_tema", [](BancoDiapo& b) { PonRelleno(b, 1, Degradado(DeTema("accent1"), DeTema("accent3"))); },
     1, {""}},
    // Another solid colour is still a solid fill.
    {"otro_color_solido", [](BancoDiapo& b) { Forma(b, 1).Fill().ForeColor().RGB(255); }, 0,
     {"Ejercicio sinresolver"}},
    {"degradado_en_el_circulo", [](BancoDiapo& b) { PonRelleno(b, 3, Degradado(Rgb("FFFFFF"), Rgb("000000"))); }, 0,
     {"Ejercicio sinresolver"}},
    {"trama",
     [](BancoDiapo& b) {
         // The fragment declares the `a` prefix itself, so it is complete XML on its own.
         PonRelleno(b, 1,
                    "<a:pattFill xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" prst=\"ltDnDiag\">"
                    "<a:fgClr><a:srgbClr val=\"000000\"/></a:fgClr><a:bgClr><a:srgbClr val=\"FFFFFF\"/></a:bgClr>"
                    "</a:pattFill>");
     },
     0, {kOtroRelleno}},
    {"imagen",
     [](BancoDiapo& b) {
         // Uses two prefixes, `a` for the drawing elements and `r` for the embed attribute, and
         // has to declare both.
         PonRelleno(b, 1,
                    "<a:blipFill xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><a:blip "
                    "r:embed=\"rId9\"/><a:stretch><a:fillRect/></a:stretch></a:blipFill>");
     },
     0, {kOtroRelleno}},
    // A fill made invisible keeps reading as the solid type.
    {"sin_relleno", [](BancoDiapo& b) { Forma(b, 1).Fill().Visible(0); }, 0, {"Ejercicio sinresolver"}},
};

class Item040 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item040, Califica) { Comprueba(40, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item040, CasosDe(40, kCasos), NombreCaso);

}  // namespace
