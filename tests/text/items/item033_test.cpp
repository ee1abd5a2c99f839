/*
 * Checks that item 33 wants a bulleted list turned into a numbered one, by either of two routes.
 * Formato rewrites the definition the list already uses, while Items adds a second list and moves
 * paragraphs to it or takes them out of any list. The grade follows the first list item, so the
 * cases vary that one apart from the rest.
 */
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Numeracion(BancoTexto& b) {
    texto::Document& d = b.Documento();
    return d.Paquete().Xml(*xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "numbering")).document_element();
}

// The list's first level given number format `formato` and text `texto`.
std::function<void(BancoTexto&)> Formato(const char* formato, const char* texto) {
    // The paragraphs keep their list; what changes is the first level of its definition. "%1"
    // stands for the level's number, so decimal with "%1." shows "1." and lowerLetter with "%1)"
    // shows "a)".
    return [=](BancoTexto& b) {
        pugi::xml_node nivel = Numeracion(b).child("w:abstractNum").child("w:lvl");
        nivel.child("w:numFmt").attribute("w:val").set_value(formato);
        nivel.child("w:lvlText").attribute("w:val").set_value(texto);
        b.Documento().MarcarCambiado();
    };
}

// The list's items, the first `cuantos` of them moved to a new numbered
// list (0: every item out of any list).
std::function<void(BancoTexto&)> Items(int cuantos) {
    return [=](BancoTexto& b) {
        pugi::xml_node numeracion = Numeracion(b);
        // The copy is placed beside the first definition because w:abstractNum elements must come
        // before the w:num ones; the new w:num can then go at the end.
        pugi::xml_node abstracto = numeracion.insert_copy_after(numeracion.child("w:abstractNum"),
                                                                numeracion.child("w:abstractNum"));
        abstracto.attribute("w:abstractNumId").set_value("1");
        abstracto.child("w:lvl").child("w:numFmt").attribute("w:val").set_value("decimal");
        abstracto.child("w:lvl").child("w:lvlText").attribute("w:val").set_value("%1.");
        pugi::xml_node num = numeracion.append_child("w:num");
        // The chain is paragraph, w:num, w:abstractNum: numId 2 in a paragraph leads to definition
        // 1, the decimal copy.
        num.append_attribute("w:numId") = "2";
        num.append_child("w:abstractNumId").append_attribute("w:val") = "1";
        int n = 0;
        for (pugi::xml_node p : b.Documento().Cuerpo().children("w:p")) {
            pugi::xml_node numPr = p.child("w:pPr").child("w:numPr");
            if (!numPr) continue;
            // n counts list paragraphs alone, since the others were skipped above. With cuantos 1,
            // the first gets list 2 (0 < 1) and the second stays as it was (1 < 1 fails).
            if (cuantos == 0) p.child("w:pPr").remove_child(numPr);
            else if (n++ < cuantos) numPr.child("w:numId").attribute("w:val").set_value("2");
        }
        b.Documento().MarcarCambiado();
    };
}

const std::string kSinCambiar = "No cambió la lista con viñetas por una lista numerada";

class Item033 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item033, Califica) { Comprueba(33, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item033,
    CasosDe(33, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"numerada", Formato("decimal", "%1."), 1, {""}},
                      Caso{"con_letras", Formato("lowerLetter", "%1)"), 1, {""}},
                      Caso{"otra_lista_numerada_para_todos", Items(5), 1, {""}},
                      Caso{"sin_lista", Items(0), 0, {kSinCambiar}},
                      // The item under the bookmark decides: the others are not read.
                      Caso{"solo_el_primero_numerado", Items(1), 1, {""}},
                      Caso{"todos_menos_el_primero_numerados",
                           [](BancoTexto& b) {
                               Items(5)(b);
                               pugi::xml_node primero = b.Documento().Cuerpo().select_node("w:p[w:pPr/w:numPr]").node();
                               // Takes the first item off the new list 2 and back to list 1, so
                               // the item is graded as untouched although the ones after it are
                               // numbered.
                               primero.child("w:pPr").child("w:numPr").child("w:numId").attribute("w:val").set_value("1");
                               b.Documento().MarcarCambiado();
                           },
                           0, {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
