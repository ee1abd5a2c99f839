/*
 * Checks the grader of item 58 on six month names sorted in descending alphabetical order. The
 * edits write the names into the paragraphs after the bookmark "mes" and install a layout factory
 * that gives one line per paragraph, which the 'intacto' case installs too. Marcadores changes the
 * number of bookmarks instead of the names.
 */
#include <array>

#include "text/maqueta_de_parrafos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The six month lines under the bookmark, one paragraph each, reading
// `meses` in order; the editor's lines one per paragraph.
std::function<void(BancoTexto&)> Meses(std::array<const char*, 6> meses) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node p = d.Bookmarks().Item("mes").Range().Paragraphs().First().Xml();
        for (const char* mes : meses) {
            // Stepping before writing leaves the bookmark's own paragraph untouched, so the first
            // name lands in the paragraph after it.
            p = p.next_sibling("w:p");
            p.child("w:r").child("w:t").text().set(mes);
        }
        d.MarcarCambiado();
        b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
    };
}
void LineasDelEditor(BancoTexto& b) { b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica(); }

// The bookmark "mes" removed (0), or a second bookmark added (2).
void Marcadores(BancoTexto& b, int cuantos) {
    texto::Document& d = b.Documento();
    // The paragraph is looked up through the bookmark, so this must come before the bookmark is
    // removed.
    pugi::xml_node p = d.Bookmarks().Item("mes").Range().Paragraphs().First().Xml();
    if (cuantos == 0) {
        p.remove_child(p.child("w:bookmarkStart"));
        p.remove_child(p.child("w:bookmarkEnd"));
    } else {
        pugi::xml_node primero = d.Cuerpo().child("w:p");
        pugi::xml_node inicio = primero.append_child("w:bookmarkStart");
        // Start and end of a bookmark are paired by this id, so both carry 7.
        inicio.append_attribute("w:id") = "7";
        inicio.append_attribute("w:name") = "otro";
        primero.append_child("w:bookmarkEnd").append_attribute("w:id") = "7";
    }
    d.MarcarCambiado();
    LineasDelEditor(b);
}

// Descending by letter, not by calendar: S, O, N, J, D, A.
const std::array<const char*, 6> kDescendente{"Septiembre", "Octubre", "Noviembre", "Julio", "Diciembre", "Agosto"};

class Item058 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item058, Califica) { Comprueba(58, GetParam()); }

// In 'ultimas_dos_cambiadas' the first four names are in place and only Agosto before Diciembre is
// wrong, so checking the top lines would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item058,
    CasosDe(58, {
        Caso{"intacto", LineasDelEditor, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"descendente", Meses(kDescendente), 1, {""}},
        // Lines are compared in capitals, without the blanks around them.
        Caso{"descendente_en_mayusculas_con_blancos",
             Meses({" SEPTIEMBRE", "octubre ", "Noviembre", "JULIO", "diciembre", "Agosto"}), 1, {""}},
        Caso{"ascendente", Meses({"Agosto", "Diciembre", "Julio", "Noviembre", "Octubre", "Septiembre"}), 0,
             {std::string(textocal::kNoResuelto)}},
        // One pair swapped at the end is caught at its line.
        Caso{"ultimas_dos_cambiadas", Meses({"Septiembre", "Octubre", "Noviembre", "Julio", "Agosto", "Diciembre"}), 0,
             {std::string(textocal::kNoResuelto)}},
        Caso{"sin_marcador", [](BancoTexto& b) { Marcadores(b, 0); }, 0,
             {"Eliminó el marcador que permite evaluar este ejercicio."}},
        Caso{"dos_marcadores", [](BancoTexto& b) { Marcadores(b, 2); }, 0, {"Existen (2) marcadores en el documento."}}}),
    NombreCaso);

}  // namespace
