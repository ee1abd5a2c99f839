/*
 * Sets the first-page flag in the section properties and checks that item 68 scores when it is on.
 * A flag written as "0" must grade like an untouched document, so the mere presence of the element
 * is not enough.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The first page's own header and footer, as a section's flag.
std::function<void(BancoTexto&)> PrimeraDistinta(const char* valor) {
    return [=](BancoTexto& b) {
        pugi::xml_node s = b.Documento().Cuerpo().child("w:sectPr");
        pugi::xml_node t = s.append_child("w:titlePg");
        // With nullptr the element has no w:val, which in WordprocessingML means on. The pointer
        // is kept, not the text, so pass a string literal.
        if (valor) t.append_attribute("w:val") = valor;
        b.Documento().MarcarCambiado();
    };
}

class Item068 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item068, Califica) { Comprueba(68, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item068,
    CasosDe(68, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"primera_pagina_distinta", PrimeraDistinta(nullptr), 1, {""}},
                      Caso{"marca_explicita", PrimeraDistinta("true"), 1, {""}},
                      Caso{"marca_apagada", PrimeraDistinta("0"), 0, {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
