#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A form field of `codigo` (FORMCHECKBOX, FORMTEXT) at the end of the line
// "Acepto el reglamento del torneo:", inside a bookmark named `marcador`
// (none when empty), as the word processor writes one; `otro` adds a second
// bookmark elsewhere.
std::function<void(BancoTexto&)> Campo(std::string codigo, std::string marcador, std::string otro = {}) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node p = d.Cuerpo().find_child([](pugi::xml_node n) {
            return std::string_view(n.name()) == "w:p" &&
                   std::string_view(n.select_node(".//w:t").node().text().get()).starts_with("Acepto");
        });
        ASSERT_TRUE(p);
        const bool casilla = codigo == "FORMCHECKBOX";
        std::string xml;
        if (!marcador.empty()) xml += "<w:bookmarkStart w:id=\"7\" w:name=\"" + marcador + "\"/>";
        xml += "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"" + marcador +
               "\"/><w:enabled/><w:calcOnExit w:val=\"0\"/>" +
               (casilla ? "<w:checkBox><w:sizeAuto/><w:default w:val=\"0\"/></w:checkBox>" : "<w:textInput/>") +
               "</w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> " + codigo +
               " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
               (casilla ? "" : "<w:r><w:t>     </w:t></w:r>") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
        if (!marcador.empty()) xml += "<w:bookmarkEnd w:id=\"7\"/>";
        pugi::xml_document frag;
        ASSERT_TRUE(frag.load_string(("<r xmlns:w=\"w\">" + xml + "</r>").c_str()));
        for (pugi::xml_node n : frag.first_child().children()) p.append_copy(n);
        if (!otro.empty()) {
            pugi::xml_node q = d.Cuerpo().first_child();
            q.prepend_child("w:bookmarkEnd").append_attribute("w:id") = "8";
            pugi::xml_node inicio = q.prepend_child("w:bookmarkStart");
            inicio.append_attribute("w:id") = "8";
            inicio.append_attribute("w:name") = otro.c_str();
        }
        d.MarcarCambiado();
    };
}

class Item039 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item039, Califica) { Comprueba(39, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item039,
    CasosDe(39, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"casilla", Campo("FORMCHECKBOX", "Casilla1"), 1, {""}},
        Caso{"campo_de_texto", Campo("FORMTEXT", "Casilla1"), 0,
             {"El campo que insertó no corresponde a una casilla de verificación."}},
        // The bookmark renamed: told as another kind of field, even for a check box.
        Caso{"casilla_con_otro_nombre", Campo("FORMCHECKBOX", "Acepto"), 0,
             {"El tipo de campo de formulario insetado no corresponde a una Casilla de verificación."}},
        Caso{"otro_marcador", Campo("FORMCHECKBOX", "Casilla1", "Titulo"), 0,
             {"Agregó marcadores al documento."}},
        // A check box without a bookmark is not the field the item looks for.
        Caso{"casilla_sin_marcador", Campo("FORMCHECKBOX", ""), 0, {std::string(textocal::kNoResuelto)}},
        // The bookmark alone, no field in it.
        Caso{"solo_el_marcador",
             [](BancoTexto& b) {
                 pugi::xml_node p = b.Documento().Cuerpo().first_child();
                 p.append_child("w:bookmarkStart").append_attribute("w:id") = "9";
                 p.last_child().append_attribute("w:name") = "Casilla1";
                 p.append_child("w:bookmarkEnd").append_attribute("w:id") = "9";
                 b.Documento().MarcarCambiado();
             },
             0, {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
