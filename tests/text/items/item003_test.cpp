#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The paragraph at the bookmark "para" gets the style `id`; with `nombre`,
// a paragraph style of that id and name is added to the document first
// (as the editor writes its own styles).
std::function<void(BancoTexto&)> Estilo(std::string id, std::string nombre = {}) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        if (!nombre.empty()) {
            pugi::xml_node estilos = d.Estilos().Predeterminado("paragraph").parent();
            pugi::xml_node s = estilos.append_child("w:style");
            s.append_attribute("w:type") = "paragraph";
            s.append_attribute("w:styleId") = id.c_str();
            s.append_child("w:name").append_attribute("w:val") = nombre.c_str();
        }
        pugi::xml_node p = d.Paragraphs().Item(3).Xml();
        ASSERT_EQ(d.Paragraphs().Item(3).Range().Text(), "Objetivos del proyecto\r");
        pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        ppr.remove_child("w:pStyle");
        ppr.prepend_child("w:pStyle").append_attribute("w:val") = id.c_str();
        d.MarcarCambiado();
    };
}

class Item003 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item003, Califica) { Comprueba(3, GetParam()); }

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"titulo_1", Estilo("Ttulo1"), 1, {""}},
    {"titulo_1_como_lo_nombra_el_editor", Estilo("Heading1", "Heading 1"), 1, {""}},
    {"titulo_2", Estilo("Ttulo2"), 0, {"El estilo aplicado (Título 2) no el solicitado."}},
    {"estilo_propio", Estilo("Cita", "Cita"), 0, {"El estilo aplicado (Cita) no el solicitado."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item003, CasosDe(3, kCasos), NombreCaso);

}  // namespace
