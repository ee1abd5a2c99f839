#include <vector>

#include "text/items/ocho_tablas_prueba.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);
const std::string kNoEquitativo = "No modificó el ancho de las columnas de forma equitativa a 2 cm.";

// The columns of table 2 given these widths in twips (grid and cells).
std::function<void(BancoTexto&)> Anchos(std::vector<int> twips) {
    return [twips](BancoTexto& b) {
        pugi::xml_node t = XmlDeTabla(b, 2);
        std::size_t i = 0;
        for (pugi::xml_node g : t.child("w:tblGrid").children("w:gridCol")) g.attribute("w:w") = twips.at(i++);
        for (pugi::xml_node tr : t.children("w:tr")) {
            i = 0;
            for (pugi::xml_node tc : tr.children("w:tc"))
                tc.child("w:tcPr").child("w:tcW").attribute("w:w") = twips.at(i++);
        }
        b.Documento().MarcarCambiado();
    };
}
std::function<void(BancoTexto&)> Iguales(int twips) { return Anchos(std::vector<int>(6, twips)); }

class Item121 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item121, Califica) { Comprueba(121, GetParam()); }

// 2 cm is 1134 twips (56.7 pt); the common width rounds to 2 cm from 1.5 cm
// up to 2.5 cm: 851 twips (1.501 cm) to 1417 twips (2.4995 cm); 1418 twips
// are 2.5012 cm.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item121,
    CasosDe(121, {
        Caso{"intacto", {}, 0, {kIntacto}},
        Caso{"dos_cm", Iguales(1134), 1, {""}},
        Caso{"casi_dos_y_medio_cm", Iguales(1417), 1, {""}},
        Caso{"apenas_mas_de_dos_y_medio_cm", Iguales(1418), 0, {kNoEquitativo}},
        Caso{"uno_y_medio_cm", Iguales(851), 1, {""}},
        Caso{"dos_punto_seis_cm", Iguales(1474), 0, {kNoEquitativo}},
        // One twip off in one column: the columns have no common width.
        Caso{"una_columna_distinta", Anchos({1134, 1134, 1134, 1135, 1134, 1134}), 0, {kNoEquitativo}},
        // Only the last column changed: not untouched, not equal either.
        Caso{"solo_la_ultima", Anchos({1690, 1396, 2092, 1218, 1240, 1134}), 0, {kNoEquitativo}},
        Caso{"nueve_tablas", ConTablas(9), 0, {"Agregó1 tabla(s) en el documento."}}}),
    NombreCaso);

}  // namespace
