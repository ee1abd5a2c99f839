#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The first-page flag on the document's last section, and with `seccionNueva`
// a first section of its own without the flag (the setting made in only
// some sections).
std::function<void(BancoTexto&)> PrimeraPaginaDiferente(bool seccionNueva) {
    return [=](BancoTexto& b) {
        pugi::xml_node cuerpo = b.Documento().Cuerpo();
        pugi::xml_node sect = cuerpo.child("w:sectPr");
        if (seccionNueva) {
            pugi::xml_node p = cuerpo.child("w:p");
            pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            ppr.append_copy(sect);
        }
        sect.append_child("w:titlePg");
        b.Documento().MarcarCambiado();
    };
}

class Item122 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item122, Califica) { Comprueba(122, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item122,
                         CasosDe(122, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"primera_pagina_diferente", PrimeraPaginaDiferente(false), 1, {""}},
                                           Caso{"solo_en_una_de_dos_secciones", PrimeraPaginaDiferente(true), 1,
                                                {""}}}),
                         NombreCaso);

}  // namespace
