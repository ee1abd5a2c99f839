#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr long kPaginas = 4;

// The page the test's layout gives paragraph i (from 0) of n: the
// paragraphs spread evenly over four pages.
long PaginaDe(std::size_t i, std::size_t n) { return 1 + static_cast<long>(i * kPaginas / n); }

// The layout: each paragraph of the main story one line, on its page.
void EnCuatroPaginas(BancoTexto& b) {
    const auto& parrafos = b.Documento().Principal().Parrafos();
    std::vector<texto::LineaDeMaqueta> lineas;
    for (std::size_t i = 0; i < parrafos.size(); ++i)
        lineas.push_back({parrafos[i].inicio, parrafos[i].fin, PaginaDe(i, parrafos.size())});
    PonPaginas(b, kPaginas, std::move(lineas));
}

// A floating shape of preset `geometria` holding a text, as the editor
// writes its double-bracket shape with text: a text box of that geometry,
// with the legacy drawing as the fallback.
std::string Caja(const std::string& geometria, int id) {
    const std::string n = std::to_string(id);
    return "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor behindDoc=\"0\" distT=\"0\" "
           "distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" locked=\"0\" layoutInCell=\"0\" allowOverlap=\"1\" "
           "relativeHeight=\"2\"><wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0"
           "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>635</wp:posOffset>"
           "</wp:positionV><wp:extent cx=\"2083435\" cy=\"313690\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
           "<wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"" + n + "\" name=\"Shape" + n + "\"/>"
           "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
           "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr/>"
           "<wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2083320\" cy=\"313560\"/></a:xfrm><a:prstGeom prst=\"" +
           geometria + "\"><a:avLst/></a:prstGeom></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>La cita del texto"
           "</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr lIns=\"0\" rIns=\"0\" tIns=\"0\" bIns=\"0\"/>"
           "</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape "
           "id=\"shape_" + n + "\" style=\"position:absolute;width:164pt;height:24.65pt\" type=\"_x0000_t185\">"
           "<v:textbox><w:txbxContent><w:p><w:r><w:t>La cita del texto</w:t></w:r></w:p></w:txbxContent></v:textbox>"
           "</v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r>";
}

// One box of each geometry given, in the first paragraph on `pagina` (0:
// the last paragraph of the document), and the layout of four pages.
std::function<void(BancoTexto&)> Cajas(std::vector<std::string> geometrias, long pagina = 0) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        const auto& parrafos = d.Principal().Parrafos();
        std::size_t i = parrafos.size() - 1;
        if (pagina > 0)
            for (i = 0; PaginaDe(i, parrafos.size()) < pagina; ++i) {}
        pugi::xml_node p = parrafos[i].nodo;
        int id = 100;
        for (const std::string& g : geometrias) {
            pugi::xml_document caja;
            ASSERT_TRUE(caja.load_string(Caja(g, ++id).c_str()));
            p.append_copy(caja.first_child());
        }
        d.MarcarCambiado();
        EnCuatroPaginas(b);
    };
}

class Item125 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item125, Califica) { Comprueba(125, GetParam()); }

const Caso kCasos[] = {
    {"intacto", EnCuatroPaginas, 0, {std::string(textocal::kNoResuelto)}},
    {"cita_austera_al_final", Cajas({"bracketPair"}), 1, {""}},
    {"cita_austera_en_la_pagina_3", Cajas({"bracketPair"}, 3), 0,
     {"Insertó el cuadro de texto en la página 3, en lugar de insertaló al final del documento."}},
    {"dos_cuadros", Cajas({"bracketPair", "bracketPair"}), 0,
     {"Agregó más de un cuadro de texto al documento actual."}},
    {"cuadro_rectangular", Cajas({"rect"}), 0,
     {"El objeto que insertó no corresponde a un cuadro de texto Cita Austera."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item125, CasosDe(125, kCasos), NombreCaso);

}  // namespace
