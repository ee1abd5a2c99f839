#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The n-th <w:hyperlink> of the body, changed by `cambia`, as an editor writes it.
std::function<void(BancoTexto&)> Vinculo(int n, std::function<void(pugi::xml_node)> cambia) {
    return [n, cambia](BancoTexto& b) {
        auto& d = b.Documento();
        int i = 0;
        pugi::xml_node h = d.Cuerpo().find_node(
            [&](pugi::xml_node x) { return std::string_view(x.name()) == "w:hyperlink" && ++i == n; });
        ASSERT_TRUE(h) << "hyperlink " << n;
        cambia(h);
        d.MarcarCambiado();
    };
}

// A link to a place of the document: an anchor and no relationship.
std::function<void(pugi::xml_node)> AlMarcador(const char* marcador) {
    return [marcador](pugi::xml_node h) {
        h.remove_attribute("r:id");
        h.append_attribute("w:anchor") = marcador;
    };
}

std::function<void(BancoTexto&)> Elimina(std::vector<long> cuales) {
    return [cuales](BancoTexto& b) {
        for (long i : cuales) b.Documento().Hyperlinks().Item(i).Delete();
    };
}

class Item015 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item015, Califica) { Comprueba(15, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item015,
    CasosDe(15, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"al_marcador_alcohol", Vinculo(1, AlMarcador("Alcohol")), 1, {""}},
        Caso{"a_otro_lugar_del_documento", Vinculo(1, AlMarcador("Tabaco")), 0,
             {"La dirección del hipervínculo (Tabaco) no es la solicitada."}},
        // The bookmark's name is compared as it is written.
        Caso{"marcador_en_minusculas", Vinculo(1, AlMarcador("alcohol")), 0,
             {"La dirección del hipervínculo (alcohol) no es la solicitada."}},
        // Another web page has no sub-address: the diagnosis quotes its address.
        Caso{"a_otra_pagina_web",
             [](BancoTexto& b) {
                 auto& d = b.Documento();
                 std::string tipo(xml::kRel);
                 tipo += "hyperlink";
                 const std::string id =
                     d.Paquete().AgregarRelacion(d.ParteDocumento(), tipo, "http://www.ejemplo.mx/", true);
                 Vinculo(1, [&](pugi::xml_node h) { h.attribute("r:id") = id.c_str(); })(b);
             },
             0, {"La dirección del hipervínculo (http://www.ejemplo.mx/) no es la solicitada."}},
        // The one it should have changed, or another, removed: the count says it.
        Caso{"primero_eliminado", Elimina({1}), 0, {"Eliminó (1) vínculos del documentos."}},
        Caso{"dos_eliminados", Elimina({4, 2}), 0, {"Eliminó (2) vínculos del documentos."}},
        Caso{"uno_agregado",
             [](BancoTexto& b) {
                 Vinculo(1, AlMarcador("Alcohol"))(b);
                 auto& d = b.Documento();
                 pugi::xml_node p = d.Cuerpo().insert_child_before("w:p", d.Cuerpo().first_child());
                 pugi::xml_node h = p.append_child("w:hyperlink");
                 h.append_attribute("w:anchor") = "Alcohol";
                 h.append_child("w:r").append_child("w:t").text().set("Ir al alcohol");
                 d.MarcarCambiado();
             },
             0, {"Agregó (1) vínculos al documentos."}}}),
    NombreCaso);

}  // namespace
