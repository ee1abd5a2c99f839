/*
 * Runs exercise 110's grading on line spacing written directly into the paragraphs' XML, over the
 * whole body or only its beginning.
 */
#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Line spacing `linea` (240ths of a line, automatic) set on the paragraphs
// of the main story, as the editor writes Formato > Párrafo: every one, or
// the first `cuantos` of them.
std::function<void(BancoTexto&)> Interlineado(int linea, long cuantos = -1) {
    return [=](BancoTexto& b) {
        long k = 0;
        for (pugi::xml_node p : b.Documento().Cuerpo().children("w:p")) {
            // A negative `cuantos` skips the count and reaches every paragraph. With 3, k is 0, 1
            // and 2 for the paragraphs changed, and the fourth ends the loop.
            if (cuantos >= 0 && k++ >= cuantos) break;
            pugi::xml_node ppr = PropiedadesDe(p);
            // The schema wants w:spacing ahead of w:rPr within the paragraph properties.
            pugi::xml_node e = ppr.child("w:rPr") ? ppr.insert_child_before("w:spacing", ppr.child("w:rPr"))
                                                  : ppr.append_child("w:spacing");
            e.append_attribute("w:before") = "240";
            e.append_attribute("w:after") = "0";
            e.append_attribute("w:line") = linea;
            e.append_attribute("w:lineRule") = "auto";
        }
        b.Documento().MarcarCambiado();
    };
}

class Item110 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item110, Califica) { Comprueba(110, GetParam()); }

// 360 / 240 is 1.5 lines and 300 / 240 is 1.25. The numbers in the messages are Word's own: rule 1
// is one and a half lines, 5 is multiple, and 9999999 is the undefined value given when paragraphs
// differ.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item110,
    CasosDe(110, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"sencillo_escrito_en_cada_parrafo", Interlineado(240), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"doble", Interlineado(480), 1, {""}},
        Caso{"uno_y_medio", Interlineado(360), 0, {"El interlineado que aplicó (1) no es correcto."}},
        Caso{"proporcional", Interlineado(300), 0, {"El interlineado que aplicó (5) no es correcto."}},
        Caso{"doble_solo_al_principio", Interlineado(480, 3), 0,
             {"El interlineado que aplicó (9999999) no es correcto."}}}),
    NombreCaso);

}  // namespace
