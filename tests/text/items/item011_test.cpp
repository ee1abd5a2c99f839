#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The picture's horizontal position: aligned `como` relative to `desde`, or
// at `como` EMU from it when `como` is a number.
std::function<void(BancoTexto&)> Horizontal(const char* desde, const char* como) {
    return [=](BancoTexto& b) {
        pugi::xml_node h = b.Documento().Cuerpo().select_node("//wp:anchor/wp:positionH").node();
        h.attribute("relativeFrom").set_value(desde);
        h.remove_children();
        const bool numero = std::string_view(como).find_first_not_of("-0123456789") == std::string_view::npos;
        h.append_child(numero ? "wp:posOffset" : "wp:align").text().set(como);
        b.Documento().MarcarCambiado();
    };
}

class Item011 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item011, Califica) { Comprueba(11, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item011,
    CasosDe(11, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"derecha_del_margen", Horizontal("margin", "right"), 1, {""}},
        // Only the alignment is read: right of the page's text area reads the same.
        Caso{"derecha_de_la_columna", Horizontal("column", "right"), 1, {""}},
        Caso{"centrada", Horizontal("margin", "center"), 0,
             {"No alineó la imagen horizontalmente justo a la derecha con respecto al márgen."}},
        Caso{"desplazada", Horizontal("margin", "3810000"), 0,
             {"No alineó la imagen horizontalmente justo a la derecha con respecto al márgen."}},
        // Anchored as a character, the picture no longer floats.
        Caso{"en_linea",
             [](BancoTexto& b) {
                 pugi::xml_node a = b.Documento().Cuerpo().select_node("//wp:anchor").node();
                 a.set_name("wp:inline");
                 for (const char* hijo : {"wp:simplePos", "wp:positionH", "wp:positionV", "wp:wrapSquare"})
                     a.remove_child(hijo);
                 b.Documento().MarcarCambiado();
             },
             0, {"No existe una imagen para evaluar este inciso."}}}),
    NombreCaso);

}  // namespace
