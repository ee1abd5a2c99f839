#include "office/text/secciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

struct Pagina {
    const char* arriba;  // twips
    const char* abajo;
    const char* izquierda;
    const char* derecha;
    bool horizontal;
    bool simetricos;
};
// 2 cm = 1134 twips (56.7 pt), 1.5 cm = 851 twips (42.55 pt), as the word
// processor writes them.
const Pagina kPedida{"1134", "1134", "851", "851", true, true};

// The page set-up as a file holds it: margins, orientation (the page's
// sides swapped) and the document's mirror-margins setting.
std::function<void(BancoTexto&)> Configura(Pagina p) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node s = d.Cuerpo().child("w:sectPr");
        pugi::xml_node m = s.child("w:pgMar");
        m.attribute("w:top").set_value(p.arriba);
        m.attribute("w:bottom").set_value(p.abajo);
        m.attribute("w:left").set_value(p.izquierda);
        m.attribute("w:right").set_value(p.derecha);
        if (p.horizontal) {
            pugi::xml_node t = s.child("w:pgSz");
            t.attribute("w:w").set_value("15840");
            t.attribute("w:h").set_value("12240");
            t.append_attribute("w:orient") = "landscape";
        }
        pugi::xml_node ajustes = texto::ConfiguracionDe(d);
        ASSERT_TRUE(ajustes);
        if (p.simetricos) ajustes.prepend_child("w:mirrorMargins");
        d.MarcarCambiado();
    };
}

class Item041 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item041, Califica) { Comprueba(41, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item041,
    CasosDe(41, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"pedida", Configura(kPedida), 1, {""}},
        // 2 cm and 1.5 cm mixed on any side pass.
        Caso{"margenes_mezclados", Configura({"851", "1134", "1134", "851", true, true}), 1, {""}},
        // What the editor writes for 1.5 cm: 850 twips, 42.5 pt.
        Caso{"quince_milimetros_del_editor", Configura({"1134", "1134", "850", "850", true, true}), 0,
             {"El márgen izquierdo ó interior no es correcto. Se suspendió la revisión."}},
        Caso{"superior", Configura({"1417", "1134", "851", "851", true, true}), 0,
             {"El márgen superior no es correcto. Se suspendió la revisión."}},
        Caso{"inferior", Configura({"1134", "1417", "851", "851", true, true}), 0,
             {"El márgen inferior no es correcto. Se suspendió la revisión."}},
        Caso{"derecho", Configura({"1134", "1134", "851", "1701", true, true}), 0,
             {"El márgen derecho ó exterior no es correcto. Se suspendió la revisión."}},
        Caso{"vertical", Configura({"1134", "1134", "851", "851", false, true}), 0,
             {"No estableció la orientación horizontal. Se suspendió la revisión."}},
        Caso{"sin_simetricos", Configura({"1134", "1134", "851", "851", true, false}), 0,
             {"No estableció la opción Márgenes simétricos. Se suspendió la revisión."}},
        // The margins untouched, the page turned: the first margin is told.
        Caso{"solo_horizontal", Configura({"1417", "1417", "1701", "1701", true, false}), 0,
             {"El márgen superior no es correcto. Se suspendió la revisión."}}}),
    NombreCaso);

}  // namespace
