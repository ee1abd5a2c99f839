#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// An embedded object of class `clase` as the word processor writes one in
// the text (a VML picture beside <o:OLEObject>).
std::string Objeto(const std::string& clase) {
    return "<w:r><w:object w:dxaOrig=\"4320\" w:dyaOrig=\"2880\"><v:shape id=\"_x0000_i1025\" "
           "type=\"#_x0000_t75\" style=\"width:216pt;height:144pt\" o:ole=\"\"><v:imagedata o:title=\"\"/>"
           "</v:shape><o:OLEObject Type=\"Embed\" ProgID=\"" + clase +
           "\" ShapeID=\"_x0000_i1025\" DrawAspect=\"Content\" ObjectID=\"_1\"/></w:object></w:r>";
}
// An inline drawing of the kind `uri` names (chart, picture).
std::string Dibujo(const std::string& uri) {
    return "<w:r><w:drawing><wp:inline><wp:extent cx=\"2743200\" cy=\"1828800\"/><wp:docPr id=\"3\" name=\"Objeto\"/>"
           "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/" + uri +
           "\"/></a:graphic></wp:inline></w:drawing></w:r>";
}
const std::string kGraph = Objeto("MSGraph.Chart.8");

// The object in the paragraph `despues` paragraphs after the heading (1:
// the empty line that follows it); the editor lays every paragraph out as
// one line.
std::function<void(BancoTexto&)> Inserta(std::vector<std::pair<int, std::string>> objetos) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node titulo = d.Cuerpo().find_child([](pugi::xml_node n) {
            return std::string_view(n.select_node(".//w:t").node().text().get()) == "Los motores de búsqueda";
        });
        ASSERT_TRUE(titulo);
        for (const auto& [despues, xml] : objetos) {
            pugi::xml_node p = titulo;
            for (int i = 0; i < despues; ++i) p = p.next_sibling("w:p");
            pugi::xml_document frag;
            ASSERT_TRUE(frag.load_string(xml.c_str()));
            pugi::xml_node ppr = p.child("w:pPr");
            ppr ? p.insert_copy_after(frag.first_child(), ppr) : p.prepend_copy(frag.first_child());
        }
        d.MarcarCambiado();
        std::vector<texto::LineaDeMaqueta> lineas;
        const texto::Paragraphs ps = d.Paragraphs();
        for (long i = 1; i <= ps.Count(); ++i)
            lineas.push_back({ps.Item(i).Range().Start(), ps.Item(i).Range().End(), 1});
        PonPaginas(b, 1, lineas);
    };
}

class Item036 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item036, Califica) { Comprueba(36, GetParam()); }

// Rows are stored without apostrophes.
const std::string kOtro = "El objeto que insertó no corresponde a un Gráfico de Microsoft Graph";

INSTANTIATE_TEST_SUITE_P(
    Casos, Item036,
    CasosDe(36, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"graph_bajo_el_titulo", Inserta({{1, kGraph}}), 1, {""}},
        // Two lines below the heading: the line above is the empty one.
        Caso{"graph_mas_abajo", Inserta({{2, kGraph}}), 0,
             {"No insertó un Gráfico de Microsoft Graph en la línea siguiente al título Los motores de búsqueda."}},
        // A chart of the word processor's own kind is told as such.
        Caso{"grafico_propio", Inserta({{1, Dibujo("chart")}}), 0,
             {"El gráfico que inserto en la línea siguiente al título Los motores de búsqueda no corresponde con un "
              "Gráfico de Microsoft Graph."}},
        Caso{"imagen", Inserta({{1, Dibujo("picture")}}), 0, {kOtro}},
        Caso{"hoja_de_calculo", Inserta({{1, Objeto("Excel.Sheet.12")}}), 0, {kOtro}},
        Caso{"dos_objetos", Inserta({{1, kGraph}, {2, Dibujo("picture")}}), 0, {"Insertó (2) objetos."}}}),
    NombreCaso);

}  // namespace
