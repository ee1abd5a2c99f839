#include "text/items/ocho_tablas_prueba.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);
const std::string kNoCombino = "No combinó las celdas País y Nombre.";

// Cells `desde` to `hasta` of table 4's first row merged into one, their
// paragraphs kept in it, as the editor merges them.
std::function<void(BancoTexto&)> Combina(int desde, int hasta) {
    return [=](BancoTexto& b) {
        pugi::xml_node tc = FilaXml(b, 4, 1).child("w:tc");
        for (int i = 1; i < desde; ++i) tc = tc.next_sibling("w:tc");
        for (int i = desde; i < hasta; ++i) {
            pugi::xml_node otra = tc.next_sibling("w:tc");
            for (pugi::xml_node p : otra.children("w:p")) tc.append_copy(p);
            tc.parent().remove_child(otra);
        }
        tc.child("w:tcPr").append_child("w:gridSpan").append_attribute("w:val") = hasta - desde + 1;
        b.Documento().MarcarCambiado();
    };
}
// Cell c of table 4's first row split in two (the grid gets a column, the
// other rows' cells in it span two).
std::function<void(BancoTexto&)> Divide(int c) {
    return [=](BancoTexto& b) {
        pugi::xml_node t = XmlDeTabla(b, 4);
        pugi::xml_node g = t.child("w:tblGrid").child("w:gridCol");
        for (int i = 1; i < c; ++i) g = g.next_sibling("w:gridCol");
        t.child("w:tblGrid").insert_copy_after(g, g);
        bool primera = true;
        for (pugi::xml_node tr : t.children("w:tr")) {
            pugi::xml_node tc = tr.child("w:tc");
            for (int i = 1; i < c; ++i) tc = tc.next_sibling("w:tc");
            if (primera) {
                tr.insert_copy_after(tc, tc);
                primera = false;
            } else {
                tc.child("w:tcPr").append_child("w:gridSpan").append_attribute("w:val") = 2;
            }
        }
        b.Documento().MarcarCambiado();
    };
}

class Item126 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item126, Califica) { Comprueba(126, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item126,
    CasosDe(126, {
        Caso{"intacto", {}, 0, {kIntacto}},
        Caso{"pais_y_nombre", Combina(1, 2), 1, {""}},
        Caso{"otro_par", Combina(2, 3), 0, {kNoCombino}},
        Caso{"tres_celdas", Combina(1, 3), 0, {"La primera fila de la tabla tiene (4) celdas."}},
        Caso{"siete_celdas", Divide(3), 0,
             {"La primera fila de la tabla tiene (7) celdas. No combinó las celdas País y Nombre."}},
        Caso{"una_tabla", ConTablas(1), 0, {"Eliminó (7 tabla(s) del documento."}}}),
    NombreCaso);

}  // namespace
