/*
 * Checks that item 60 gives credit for keep-with-next on the bookmarked paragraph and not for the
 * same setting on others. The two edits are complements: one marks the paragraph of the bookmark,
 * the other marks the body's paragraphs without one.
 */
#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Keep-with-next on the paragraph that holds `marcador`.
std::function<void(BancoTexto&)> ConservaCon(const char* marcador) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node inicio = d.Cuerpo().find_node([&](pugi::xml_node n) {
            return std::string_view(n.name()) == "w:bookmarkStart" && std::string_view(n.attribute("w:name").value()) == marcador;
        });
        // A missing bookmark ends the edit here as a test failure, instead of going on with a null
        // node that has no paragraph to mark.
        ASSERT_TRUE(inicio);
        pugi::xml_node p = inicio.parent();
        PropiedadesDe(p).append_child("w:keepNext");
        d.MarcarCambiado();
    };
}

// Keep-with-next on every paragraph but the one of the bookmark.
void TodosMenosElMarcado(BancoTexto& b) {
    texto::Document& d = b.Documento();
    for (pugi::xml_node p : d.Cuerpo().children("w:p")) {
        // A bookmark of any name, if it is a direct child, exempts its paragraph.
        if (p.child("w:bookmarkStart")) continue;
        PropiedadesDe(p).append_child("w:keepNext");
    }
    d.MarcarCambiado();
}

class Item060 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item060, Califica) { Comprueba(60, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item060,
                         CasosDe(60, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"conservar_con_el_siguiente", ConservaCon("Texto"), 1, {""}},
                                           Caso{"otros_parrafos", TodosMenosElMarcado, 0,
                                                {std::string(textocal::kNoResuelto)}}}),
                         NombreCaso);

}  // namespace
