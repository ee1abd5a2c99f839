/*
 * Checks how item 48 is graded when the alignment of three tab stops, the number of stops or the
 * bookmark changes. Alinea rewrites alignments in place and AgregaParada adds a stop; both leave
 * the positions of existing stops alone, so cases can chain them.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Tab stops 1-3 of every paragraph of the bookmark "estados" set to the
// alignments given ("left", "right", "center").
std::function<void(BancoTexto&)> Alinea(const char* primera, const char* segunda, const char* tercera) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        for (auto p : d.Cuerpo().children("w:p")) {
            // The walk covers the body's paragraphs whether or not the bookmark meets them. One
            // without stops gives a null tab, since pugixml lets child() run on null nodes, and
            // the loop below breaks at once.
            auto tab = p.child("w:pPr").child("w:tabs").child("w:tab");
            for (const char* v : {primera, segunda, tercera}) {
                if (!tab) break;
                tab.attribute("w:val").set_value(v);
                tab = tab.next_sibling("w:tab");
            }
        }
        d.MarcarCambiado();
    };
}

// One more stop on every paragraph, or one cleared as the editor writes it
// (a cleared stop is no stop).
std::function<void(BancoTexto&)> AgregaParada(const char* val) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        for (auto p : d.Cuerpo().children("w:p")) {
            auto tabs = p.child("w:pPr").child("w:tabs");
            if (!tabs) continue;
            auto t = tabs.append_child("w:tab");
            // This value alone decides the outcome: "clear" still counts as three stops and scores
            // 1, while "left" makes one too many and the item can't be evaluated.
            t.append_attribute("w:val") = val;
            t.append_attribute("w:pos") = "9300";
        }
        d.MarcarCambiado();
    };
}

class Item048 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item048, Califica) { Comprueba(48, GetParam()); }

const std::string kNoEvaluable = "Los cambios realizados al documento no permiten evaluar este inciso.";

// The case con_una_parada_borrada gives "end" for the second stop, which has to count as "right"
// to earn its point.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item048,
    CasosDe(48, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Alinea("left", "right", "right"), 1, {""}},
        Caso{"con_una_parada_borrada", Luego(Alinea("left", "end", "right"), AgregaParada("clear")), 1, {""}},
        Caso{"primera_cambiada", Alinea("right", "right", "right"), 0,
             {"Modificó la alineación del primer tabulador lo cual no es correcto."}},
        Caso{"segunda_centrada", Alinea("left", "center", "right"), 0,
             {"La alineación del segundo tabulador no es correcta."}},
        Caso{"tercera_centrada", Alinea("left", "right", "center"), 0,
             {"La alineación del tercer tabulador no es correcta."}},
        Caso{"una_parada_de_mas", Luego(Alinea("left", "right", "right"), AgregaParada("left")), 0, {kNoEvaluable}},
        Caso{"marcador_quitado",
             [](BancoTexto& b) {
                 auto& d = b.Documento();
                 for (auto p : d.Cuerpo().children("w:p")) {
                     // Removes the first start and first end in each paragraph, whatever the
                     // bookmark's name; both go because a bookmark may open in one paragraph and
                     // close in another.
                     p.remove_child("w:bookmarkStart");
                     p.remove_child("w:bookmarkEnd");
                 }
                 d.MarcarCambiado();
             },
             0, {kNoEvaluable}}}),
    NombreCaso);

}  // namespace
