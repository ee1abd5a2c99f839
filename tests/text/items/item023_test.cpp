#include "runtime/cadenas.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node PropiedadesDe(pugi::xml_node p) {
    pugi::xml_node ppr = p.child("w:pPr");
    return ppr ? ppr : p.prepend_child("w:pPr");
}

void Orienta(pugi::xml_node sectPr, bool horizontal) {
    pugi::xml_node tam = sectPr.child("w:pgSz");
    tam.attribute("w:w").set_value(horizontal ? "15840" : "12240");
    tam.attribute("w:h").set_value(horizontal ? "12240" : "15840");
    if (horizontal) tam.append_attribute("w:orient") = "landscape";
}

// The candidate's page breaks as the editor writes them: the paragraph
// before the picture ends a section and the picture's paragraph ends
// another, whose pages are landscape with `imagenHorizontal`; the text
// before with `anteriorHorizontal`. `paginas`: what the editor lays out.
std::function<void(BancoTexto&)> Secciones(bool imagenHorizontal, bool anteriorHorizontal, long paginas) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node cuerpo = d.Cuerpo();
        const pugi::xml_node final = cuerpo.child("w:sectPr");
        pugi::xml_node imagen = cuerpo.select_node(".//w:drawing").node();
        while (imagen && std::string_view(imagen.name()) != "w:p") imagen = imagen.parent();
        Orienta(PropiedadesDe(imagen.previous_sibling("w:p")).append_copy(final), anteriorHorizontal);
        Orienta(PropiedadesDe(imagen).append_copy(final), imagenHorizontal);
        d.MarcarCambiado();
        PonPaginas(b, paginas);
    };
}

// The whole document turned landscape, laid out on `paginas` pages.
std::function<void(BancoTexto&)> TodoHorizontal(long paginas) {
    return [=](BancoTexto& b) {
        Orienta(b.Documento().Cuerpo().child("w:sectPr"), true);
        b.Documento().MarcarCambiado();
        PonPaginas(b, paginas);
    };
}

const std::string kOrientacion = "La orientación de la página en la que se encuentra la imagen es diferente a HORIZONTAL.";
const std::string kNoSola =
    "La imagen no se encuentra sola en una página o los saltos de página insertados no son los esperados.";

class Item023 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item023, Califica) { Comprueba(23, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item023,
    CasosDe(23, {
        Caso{"intacto", [](BancoTexto& b) { PonPaginas(b, 1); }, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Secciones(true, false, 3), 1, {""}},
        Caso{"sola_en_pagina_vertical", Secciones(false, false, 3), 0, {kOrientacion}},
        Caso{"todo_horizontal_sin_saltos", TodoHorizontal(1), 0, {kNoSola}},
        Caso{"vertical_en_dos_paginas", Secciones(false, false, 2), 0,
             {kOrientacion + " " + kNoSola}},
        // Another page turned landscape, the picture's not: its orientation
        // is what is told (the document's, mixed, would say nothing).
        Caso{"horizontal_la_pagina_anterior", Secciones(false, true, 3), 0, {kOrientacion}}}),
    NombreCaso);

// No editor to lay the document out: a gap of ours, not the candidate's.
TEST(Item023Maqueta, WithoutALayoutTheItemIsOurs) {
    BancoTexto b;
    b.Escenario(23);
    b.App().FabricaDeMaqueta = nullptr;
    const auto r = b.Califica(23);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), tervoxa::Trim(textocal::kNoEvaluableModelo));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
