/*
 * Checks the grading of item 26, which asks for exact line spacing of 16 points. Interlineado
 * writes the rule and the value into the paragraphs' properties, and the cases vary the rule, the
 * value and how many paragraphs are changed.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate's line spacing (w:spacing @w:line in twips, @w:lineRule)
// on every paragraph, or on the first one only.
std::function<void(BancoTexto&)> Interlineado(const char* regla, int linea, bool soloElPrimero = false) {
    return [=](BancoTexto& b) {
        for (pugi::xml_node p : b.Documento().Cuerpo().children("w:p")) {
            // The schema wants w:pPr as the first child of its paragraph, so a new one is
            // prepended, ahead of the runs.
            pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            pugi::xml_node e = ppr.append_child("w:spacing");
            // With exact and atLeast the unit is a twentieth of a point: 320 is 16 points and 310
            // is 15.5. With auto it is 1/240 of a line, so 480 means double spacing.
            e.append_attribute("w:line") = linea;
            e.append_attribute("w:lineRule") = regla;
            if (soloElPrimero) break;
        }
        b.Documento().MarcarCambiado();
    };
}

const std::string kCriterio = "El criterio EN del interlineado que aplicó no es correcto.";

class Item026 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item026, Califica) { Comprueba(26, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item026,
    CasosDe(26, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"exacto_16", Interlineado("exact", 320), 1, {""}},
                      Caso{"exacto_14", Interlineado("exact", 280), 0,
                           {"El interlineado que aplicó (14 pto.) no es correcto."}},
                      Caso{"exacto_15_y_medio", Interlineado("exact", 310), 0,
                           {"El interlineado que aplicó (15.5 pto.) no es correcto."}},
                      Caso{"al_menos_16", Interlineado("atLeast", 320), 0, {kCriterio}},
                      Caso{"doble", Interlineado("auto", 480), 0, {kCriterio}},
                      // The rest stays single: the document's rule is mixed.
                      Caso{"exacto_16_solo_en_el_titulo", Interlineado("exact", 320, true), 0, {kCriterio}}}),
    NombreCaso);

}  // namespace
