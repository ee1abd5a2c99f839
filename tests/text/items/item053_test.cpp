/*
 * Checks the grader of item 53 on the merging and alignment of a table's first row. The edits
 * rewrite the table in the body's XML and then mark the document changed. They find it through
 * Tabla when they run, so they rely on the starting document having a table directly in the body.
 */
#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Tabla(BancoTexto& b) { return b.Documento().Cuerpo().child("w:tbl"); }

// The first row as `celdas` cells (1: one cell over both grid columns; 3:
// a third cell over a third grid column), its paragraphs aligned `alineacion`.
std::function<void(BancoTexto&)> PrimeraFila(int celdas, const char* alineacion) {
    return [=](BancoTexto& b) {
        pugi::xml_node fila = Tabla(b).child("w:tr");
        pugi::xml_node primera = fila.child("w:tc");
        if (celdas == 1) {
            fila.remove_child(primera.next_sibling("w:tc"));
            // Without the span the row would cover one grid column while the grid still has two.
            primera.child("w:tcPr").append_child("w:gridSpan").append_attribute("w:val") = "2";
        } else if (celdas == 3) {
            // The copy goes after the second cell, and the grid gains a column so that row and
            // grid agree on three.
            fila.insert_copy_after(primera.next_sibling("w:tc"), primera.next_sibling("w:tc"));
            Tabla(b).child("w:tblGrid").append_child("w:gridCol").append_attribute("w:w") = "4000";
        }
        // A null alignment leaves the paragraphs as they are, which is how the merged but
        // uncentred case is made.
        if (alineacion)
            for (pugi::xml_node tc : fila.children("w:tc")) {
                PropiedadesDe(tc.child("w:p")).append_child("w:jc").append_attribute("w:val") = alineacion;
            }
        b.Documento().MarcarCambiado();
    };
}

void SinTabla(BancoTexto& b) {
    b.Documento().Cuerpo().remove_child(Tabla(b));
    b.Documento().MarcarCambiado();
}

void DosTablas(BancoTexto& b) {
    pugi::xml_node t = Tabla(b);
    b.Documento().Cuerpo().insert_copy_after(t, t);
    b.Documento().MarcarCambiado();
}

// A std::string, so that the three-cell case can join it to the cell count message with +.
const std::string kAlineacion = "La alineación de la primera fila de la tabla no es correcta.";

class Item053 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item053, Califica) { Comprueba(53, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item053,
    CasosDe(53, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // Centring alone leaves two cells: still the starting state.
        Caso{"solo_centrada", PrimeraFila(2, "center"), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"combinada_y_centrada", PrimeraFila(1, "center"), 1, {""}},
        Caso{"combinada_sin_centrar", PrimeraFila(1, nullptr), 0, {kAlineacion}},
        Caso{"combinada_a_la_derecha", PrimeraFila(1, "right"), 0, {kAlineacion}},
        // Both faults in one text, the cell count first.
        Caso{"tres_celdas_a_la_izquierda", PrimeraFila(3, "left"), 0,
             {"La primera fila de la tabla tiene (3) celdas. No fue combinada. " + kAlineacion}},
        Caso{"sin_tabla", SinTabla, 0, {"No hay ninguna tabla en el documento."}},
        Caso{"dos_tablas", DosTablas, 0, {"Existen (2) tablas en el documento."}}}),
    NombreCaso);

}  // namespace
