/*
 * Runs exercise 106's grading on a WordArt text whose path is changed, or whose paragraph is
 * removed or doubled. The edits find their node by XPath, change the XML in place and then mark
 * the document as changed.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Trayectoria(BancoTexto& b) {
    // local-name() matches the element whatever its prefix, and the leading // searches from the
    // document root, not just below the body.
    return b.Documento().Cuerpo().select_node("//*[local-name()='prstTxWarp']").node();
}

// The WordArt's text on the path `prst`.
std::function<void(BancoTexto&)> Camino(const char* prst) {
    return [=](BancoTexto& b) {
        Trayectoria(b).attribute("prst").set_value(prst);
        b.Documento().MarcarCambiado();
    };
}

pugi::xml_node ParrafoDelWordArt(BancoTexto& b) {
    return b.Documento().Cuerpo().select_node("//w:p[.//w:drawing]").node();
}
void Borra(BancoTexto& b) {
    // remove_child takes only a direct child, so the paragraph must sit immediately under the
    // body.
    b.Documento().Cuerpo().remove_child(ParrafoDelWordArt(b));
    b.Documento().MarcarCambiado();
}
void Duplica(BancoTexto& b) {
    // Both lookups finish before the copy goes in, so they give the same paragraph.
    b.Documento().Cuerpo().insert_copy_after(ParrafoDelWordArt(b), ParrafoDelWordArt(b));
    b.Documento().MarcarCambiado();
}

class Item106 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item106, Califica) { Comprueba(106, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item106,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"onda_doble", Camino("textDoubleWave1"), 1, {""}},
        Caso{"onda_sencilla", Camino("textWave1"), 0,
             {"La trayectoria aplicada no corresponde a la solicitada Onda 1 doble."}},
        Caso{"sin_wordart", Borra, 0, {"Elimino el texto WordArt del documento."}},
        Caso{"dos_wordart", Duplica, 0, {"Se encontraron 2 textos WordArt del documento."}}),
    NombreCaso);

}  // namespace
