#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A table of contents at the end of the document: a TOC field in a
// paragraph of its own, its "toc 1" style marked as the format `formato`
// marks it (bold and small capitals: 'Sofisticado'; bold and capitals:
// 'Clásico'), and the editor's layout putting the field on page `pagina`.
struct Indice {
    const char* formato;  // "smallCaps" or "caps"
    long pagina;
    int cuantos = 1;
};
std::function<void(BancoTexto&)> Agrega(Indice i) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node sect = d.Cuerpo().child("w:sectPr");
        for (int k = 0; k < i.cuantos; ++k) {
            pugi::xml_node p = d.Cuerpo().insert_child_before("w:p", sect);
            p.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") = "begin";
            pugi::xml_node code = p.append_child("w:r").append_child("w:instrText");
            code.append_attribute("xml:space") = "preserve";
            code.text().set(" TOC \\o \"1-3\" \\h ");
            p.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") = "separate";
            p.append_child("w:r").append_child("w:t").text().set("El cultivo del café\t1");
            p.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") = "end";
        }
        const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
        ASSERT_TRUE(parte);
        pugi::xml_node estilo = d.Paquete().Xml(*parte).document_element().append_child("w:style");
        estilo.append_attribute("w:type") = "paragraph";
        estilo.append_attribute("w:styleId") = "TOC1";
        estilo.append_child("w:name").append_attribute("w:val") = "toc 1";
        pugi::xml_node rpr = estilo.append_child("w:rPr");
        rpr.append_child("w:b");
        rpr.append_child(("w:" + std::string(i.formato)).c_str());
        d.MarcarCambiado();
        PonPaginas(b, i.pagina, {{0, d.Principal().Largo(), i.pagina}});
    };
}

const char* const kFormato = "El Índice que agregó no corresponde al formato Sofisticado.";

class Item052 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item052, Califica) { Comprueba(52, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item052,
    CasosDe(52, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"sofisticado_en_la_pagina_5", Agrega({"smallCaps", 5}), 1, {""}},
        // Stored without the quotes around the format's name.
        Caso{"clasico_en_la_pagina_5", Agrega({"caps", 5}), 0, {kFormato}},
        Caso{"sofisticado_en_la_pagina_4", Agrega({"smallCaps", 4}), 0,
             {"La Tabla de contenido que agregó está en la página (4) y no en la última página del documento."}},
        // Both faults in one text, the format first.
        Caso{"clasico_en_la_pagina_4", Agrega({"caps", 4}), 0,
             {"El Índice que agregó no corresponde al formato Sofisticado. La Tabla de contenido que agregó está en la "
              "página (4) y no en la última página del documento."}},
        Caso{"dos_indices", Agrega({"smallCaps", 5, 2}), 0, {"Insertó (2) Tablas de contenido en el documento."}}}),
    NombreCaso);

}  // namespace
