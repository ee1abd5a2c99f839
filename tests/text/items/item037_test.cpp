#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A table of `columnas` x `filas` in the empty paragraph after "Tabla de
// inventario:", each column `ancho` twips wide (grid and cell widths), as
// the word processor writes a table inserted with a fixed column width.
std::function<void(BancoTexto&)> Tabla(int columnas, int filas, int ancho) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        std::string xml = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>";
        for (int i = 0; i < columnas; ++i) xml += "<w:gridCol w:w=\"" + std::to_string(ancho) + "\"/>";
        xml += "</w:tblGrid>";
        for (int f = 0; f < filas; ++f) {
            xml += "<w:tr>";
            for (int i = 0; i < columnas; ++i)
                xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(ancho) +
                       "\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc>";
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
        pugi::xml_document frag;
        ASSERT_TRUE(frag.load_string(xml.c_str()));
        pugi::xml_node vacio = d.Cuerpo().find_child([](pugi::xml_node n) {
            return std::string_view(n.name()) == "w:p" && !n.child("w:r") && !n.child("w:pPr");
        });
        ASSERT_TRUE(vacio);
        d.Cuerpo().insert_copy_before(frag.first_child(), vacio);
        d.MarcarCambiado();
    };
}

class Item037 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item037, Califica) { Comprueba(37, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item037,
    CasosDe(37, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // The text width over four: 2161 twips.
        Caso{"ancho_fijo_automatico", Tabla(4, 10, 2161), 1, {""}},
        Caso{"tres_columnas", Tabla(3, 10, 2881), 0,
             {"El número de columnas especificado (3) no es correcto. La revisión se suspendió."}},
        Caso{"nueve_filas", Tabla(4, 9, 2161), 0,
             {"El número de filas especificado (9) no es correcto. La revisión se suspendió."}},
        // A fixed width of its own (1 inch) instead of the automatic one.
        Caso{"otro_ancho_fijo", Tabla(4, 10, 1440), 0,
             {"Al insertar la tabla, no seleccionó la opción ANCHO DE COLUMNA FIJO con el valor AUTO. La revisión "
              "se suspendió."}}}),
    NombreCaso);

}  // namespace
