/*
 * Rebuilds the last paragraph as a plain run followed by a run wrapped in a custom XML element,
 * then checks how item 49 grades different tag names and tagged texts. The accepted cases also
 * vary the letter case of the name and of the address. A separate test covers the window's markup
 * setting.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The last paragraph's text "<rotulo><correo>" rewritten with `etiquetado`
// (the text the candidate tags) inside a custom XML element `elemento`.
std::function<void(BancoTexto&)> Etiqueta(const char* elemento, const char* rotulo, const char* etiquetado) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        // The body can end in its section properties, so the loop steps back to the last
        // paragraph; the body must hold one for it to stop.
        pugi::xml_node p = d.Cuerpo().last_child();
        while (std::string_view(p.name()) != "w:p") p = p.previous_sibling();
        // Looks up the first run afresh each time because a removed node can't lead to the next.
        for (pugi::xml_node r = p.child("w:r"); r; r = p.child("w:r")) p.remove_child(r);
        pugi::xml_node t = p.append_child("w:r").append_child("w:t");
        // The label ends in a blank that could be dropped on reading without this.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(rotulo);
        pugi::xml_node x = p.append_child("w:customXml");
        x.append_attribute("w:uri") = "urn:bitsbytes:contacto";
        x.append_attribute("w:element") = elemento;
        x.append_child("w:r").append_child("w:t").text().set(etiquetado);
        d.MarcarCambiado();
    };
}

class Item049 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item049, Califica) { Comprueba(49, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item049,
    CasosDe(49, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Etiqueta("EMAIL", "Correo electrónico: ", "ventas@bitsbytes.com.mx"), 1, {""}},
        Caso{"direccion_en_mayusculas", Etiqueta("email", "Correo electrónico: ", "VENTAS@BitsBytes.com.mx"), 1,
             {""}},
        Caso{"otro_texto", Etiqueta("EMAIL", "Correo ", "electrónico: ventas@bitsbytes.com.mx"), 0,
             {"El elemento (electrónico: ventas@bitsbytes.com.mx) al que agregó la etiqueta no corresponde a "
              "ventas@bitsbytes.com.mx"}},
        Caso{"otra_etiqueta", Etiqueta("WEB", "Correo electrónico: ", "ventas@bitsbytes.com.mx"), 0,
             // Rows are stored without quotes.
             {"La etiqueta que agregó al elemento ventas@bitsbytes.com.mx (WEB) no corresponde con una etiqueta "
              "de EMail."}}}),
    NombreCaso);

TEST(Item049Vista, TheXmlMarkupIsHidden) {
    BancoTexto b;
    b.Escenario(49);
    // Turned on first, so finding it off afterwards is the grading's doing; the score is left
    // unchecked.
    b.App().ActiveWindow().View.ShowXMLMarkup = true;
    b.Califica(49);
    EXPECT_FALSE(b.App().ActiveWindow().View.ShowXMLMarkup);
}

}  // namespace
