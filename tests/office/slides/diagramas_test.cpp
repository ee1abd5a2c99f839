// SmartArt graphics written through the model: what the reader finds in
// them (drawn shapes, connectors, diagram kind, placeholders), node removal
// with its connector, and the five parts of a graphic kept consistent
// through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "office/opc/paquete.hpp"
#include "office/slides/diagramas.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/grupos.hpp"
#include "office/slides/modelo.hpp"
#include "office/xml/elementos.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// Builds a node in one expression for the tables below. Level 1 is the top of the hierarchy; an
// empty geometry leaves the choice of shape to the layout.
NodoDeDiagrama Nodo(std::string texto, long nivel = 1, bool asistente = false, std::string geometria = {}) {
    NodoDeDiagrama n;
    n.texto = std::move(texto);
    n.nivel = nivel;
    n.asistente = asistente;
    n.geometria = std::move(geometria);
    return n;
}

// A director, three managers and, last, the director's assistant.
std::vector<NodoDeDiagrama> Organigrama() {
    // The order matters to the tests, which address nodes by position: the assistant is the fifth
    // here, though drawn above the managers. One name has "&" and "<" in it, so text that is not
    // escaped on its way to the XML would be noticed.
    return {Nodo("ARMANDO K. B."), Nodo("LUCÍA R. M.", 2), Nodo("I+D & <Norte>", 2), Nodo("ELENA G. V.", 2),
            Nodo("VELMIRA T. C.", 2, true)};
}

// Each case starts from its own presentation, so no graphic of an earlier case can affect its
// counts.
Presentation Vacia() { return Presentation("x.pptx", prueba::UnaDiapositiva("", 5)); }

// The first list covers connectors too and the other two do not, so the same index does not mean
// the same item in them.
struct Lectura {
    std::vector<long> tipos;         // of every group item
    std::vector<long> autoformas;    // of the items that are no connector
    std::vector<std::string> textos;
};

// Reads the graphic the way a macro would, through its group items, and so sees what is drawn. The
// items come in drawing order, which the tests compare with the order of the nodes.
Lectura Lee(const Shape& grafico) {
    Lectura r;
    auto items = grafico.GroupItems();
    for (long k = 1; k <= items.Count(); ++k) {
        auto f = items.Item(k);
        r.tipos.push_back(f.Type());
        // Skipped only after its type was recorded: a connector counts in tipos but has no text or
        // autoshape type to compare.
        if (f.Type() == msoLine) continue;
        r.autoformas.push_back(f.AutoShapeType());
        r.textos.push_back(f.TextFrame().TextRange().Text());
    }
    return r;
}

// Two shapes drawn over each other (beyond rounding); two circles by
// their centres' distance.
bool SeCruzan(const Shape& a, const Shape& b) {
    // Circles need a test of their own because the corners of their frames may overlap while the
    // circles do not touch. Two circles 100 wide cross only when their centres are less than 99.5
    // apart.
    if (a.AutoShapeType() == 9 && b.AutoShapeType() == 9 && a.Width() == a.Height() && b.Width() == b.Height())
        return std::hypot(a.Left() + a.Width() / 2 - b.Left() - b.Width() / 2,
                          a.Top() + a.Height() / 2 - b.Top() - b.Height() / 2) < (a.Width() + b.Width()) / 2 - 0.5;
    // Frames cross only if they overlap by more than half a point on both axes: a box that ends at
    // 100 and another that begins at 99.8 count as side by side.
    return a.Left() + a.Width() > b.Left() + 0.5 && b.Left() + b.Width() > a.Left() + 0.5 &&
           a.Top() + a.Height() > b.Top() + 0.5 && b.Top() + b.Height() > a.Top() + 0.5;
}

}  // namespace

TEST(SmartArtEscrito, OrganisationChartWithItsAssistant) {
    auto p = Vacia();
    auto grafico = p.Slides().Item(1).Shapes().AddSmartArt("orgChart1", 50, 130, 620, 320, Organigrama());
    EXPECT_EQ(grafico.Type(), msoSmartArt);
    EXPECT_EQ(grafico.HasSmartArt(), msoTrue);
    EXPECT_EQ(grafico.Diagram().Type(), msoDiagramOrgChart);
    EXPECT_DOUBLE_EQ(grafico.Left(), 50);
    EXPECT_DOUBLE_EQ(grafico.Width(), 620);
    const Lectura l = Lee(grafico);
    // The four connectors first (the assistant's leading), then the boxes
    // in the nodes' order.
    EXPECT_EQ(l.tipos, (std::vector<long>{msoLine, msoLine, msoLine, msoLine, msoAutoShape, msoAutoShape, msoAutoShape,
                                          msoAutoShape, msoAutoShape}));
    EXPECT_EQ(l.textos, (std::vector<std::string>{"ARMANDO K. B.", "LUCÍA R. M.", "I+D & <Norte>", "ELENA G. V.",
                                                  "VELMIRA T. C."}));
    // The assistant is a node of its own kind, between its director and
    // the managers, none of the boxes over another.
    auto nodos = NodosDeDiagrama(grafico);
    // The nodes keep the order they were given in, so the assistant is still the last, at index 4.
    ASSERT_EQ(nodos.size(), 5u);
    EXPECT_TRUE(nodos[4].asistente);
    EXPECT_FALSE(nodos[1].asistente);
    auto items = grafico.GroupItems();
    // Items count from 1 and the four connectors come first, so node n is item n + 4: the director
    // is 5, the first manager 6 and the assistant 9.
    auto director = items.Item(5), gerente = items.Item(6), asistente = items.Item(9);
    // The assistant's box must lie wholly in the band between the director's bottom edge and the
    // managers' top edge, give or take half a point.
    EXPECT_GT(asistente.Top(), director.Top() + director.Height() - 0.5);
    EXPECT_LT(asistente.Top() + asistente.Height(), gerente.Top() + 0.5);
    for (long i = 5; i <= 9; ++i)
        for (long j = i + 1; j <= 9; ++j) EXPECT_FALSE(SeCruzan(items.Item(i), items.Item(j))) << i << " " << j;
    // Each connector runs from the director's bottom edge.
    for (long k = 1; k <= 4; ++k) EXPECT_NEAR(items.Item(k).Top(), director.Top() + director.Height(), 0.2) << k;
    // The assistant's connector ends halfway down his box, since it comes in from the side; a
    // manager's, checked next, ends at the top edge of the box.
    EXPECT_NEAR(items.Item(1).Top() + items.Item(1).Height(), asistente.Top() + asistente.Height() / 2, 0.2);
    EXPECT_NEAR(items.Item(2).Top() + items.Item(2).Height(), gerente.Top(), 0.2);
}

TEST(SmartArtEscrito, RemovingANodeTakesItsConnectorAlong) {
    // One removal and what must be left. The position quitado counts nodes from 1, not group
    // items, so connectors do not shift it.
    struct Caso {
        const char* que;
        std::vector<NodoDeDiagrama> nodos;
        long quitado;
        std::vector<std::string> quedan;
        std::vector<long> niveles;  // of the nodes left
        long conectores;
    };
    // A node with a parent has one connector, so the connectors left equal the nodes left that
    // still have a parent. Removing "Ventas" lifts "Norte" and "Sur" from level 3 to 2 and leaves
    // 3; removing the head leaves two nodes at level 1 and no connector.
    const Caso casos[] = {
        {"the assistant", Organigrama(), 5, {"ARMANDO K. B.", "LUCÍA R. M.", "I+D & <Norte>", "ELENA G. V."},
         {1, 2, 2, 2}, 3},
        {"a manager", Organigrama(), 3, {"ARMANDO K. B.", "LUCÍA R. M.", "ELENA G. V.", "VELMIRA T. C."},
         {1, 2, 2, 2}, 3},
        // Whom a removed node led hang from its own parent, in its place.
        {"a manager with staff",
         {Nodo("Dirección"), Nodo("Ventas", 2), Nodo("Norte", 3), Nodo("Sur", 3), Nodo("Compras", 2)},
         2, {"Dirección", "Norte", "Sur", "Compras"}, {1, 2, 2, 2}, 3},
        {"the head", {Nodo("Dirección"), Nodo("Ventas", 2), Nodo("Compras", 2)}, 1, {"Ventas", "Compras"}, {1, 1}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto p = Vacia();
        auto grafico = p.Slides().Item(1).Shapes().AddSmartArt("orgChart1", 50, 130, 620, 320, c.nodos);
        QuitarNodoDeDiagrama(grafico, c.quitado);
        const Lectura l = Lee(grafico);
        // The texts also show the order: those who were under the removed node take its position
        // in the list, ahead of "Compras".
        EXPECT_EQ(l.textos, c.quedan);
        EXPECT_EQ(static_cast<long>(std::count(l.tipos.begin(), l.tipos.end(), msoLine)), c.conectores);
        // Catches any item left over that is neither box nor connector. Without the assistant
        // there are 4 boxes and 3 connectors, 7 items where there were 9.
        EXPECT_EQ(grafico.GroupItems().Count(), static_cast<long>(c.quedan.size()) + c.conectores);
        std::vector<long> niveles;
        // Texts and connectors were read from the drawn items; the levels come from the nodes, so
        // a removal that reached only one of the two would fail here.
        for (auto& n : NodosDeDiagrama(grafico)) niveles.push_back(n.nivel);
        EXPECT_EQ(niveles, c.niveles);
    }
    auto p = Vacia();
    auto grafico = p.Slides().Item(1).Shapes().AddSmartArt("orgChart1", 0, 0, 300, 200, Organigrama());
    // Six is past the five nodes, although the graphic has nine group items: the position is
    // checked against the nodes.
    EXPECT_EQ(NumeroDeError([&] { QuitarNodoDeDiagrama(grafico, 6); }), errp::NoEncontrado);
    // A plain rectangle has no nodes, and gives the same error as a position that does not exist.
    EXPECT_EQ(NumeroDeError([&] { QuitarNodoDeDiagrama(p.Slides().Item(1).Shapes().AddShape(1, 0, 0, 9, 9), 1); }),
              errp::NoEncontrado);
}

TEST(SmartArtEscrito, LayoutsGiveTheirKindAndShapes) {
    // A layout, its nodes and what must be read back. Rows for layouts that draw no connectors
    // leave the last field out and get 0.
    struct Caso {
        const char* disposicion;
        std::vector<NodoDeDiagrama> nodos;
        long tipo;
        std::vector<long> autoformas;
        long conectores = 0;
    };
    const std::vector<NodoDeDiagrama> cinco = {Nodo("A"), Nodo("B"), Nodo("C"), Nodo("D"), Nodo("E")};
    // The autoshape types follow the nodes: 1 is a rectangle, 3 a trapezoid, 7 a triangle and 9 an
    // oval, so a pyramid is one triangle over trapezoids. hierarchy1 has seven nodes under one
    // head and therefore six connectors. The second row has an assistant and no managers, so the
    // chart must cope without a row below him. The last row names its layout by its full
    // identifier instead of the short name.
    const Caso casos[] = {
        {"orgChart1", Organigrama(), msoDiagramOrgChart, {1, 1, 1, 1, 1}, 4},
        {"orgChart1", {Nodo("Dirección"), Nodo("Asistente", 2, true)}, msoDiagramOrgChart, {1, 1}, 1},
        {"orgChart1", {Nodo("Dirección"), Nodo("Asistente", 2, true), Nodo("Ventas", 2)}, msoDiagramOrgChart, {1, 1, 1}, 2},
        {"hierarchy1",
         {Nodo("A"), Nodo("B", 2), Nodo("C", 3), Nodo("D", 3), Nodo("E", 2), Nodo("F", 3), Nodo("G", 2, true)},
         msoDiagramOrgChart, std::vector<long>(7, 1), 6},
        {"pyramid1", {Nodo("Cima"), Nodo("Medio"), Nodo("Base")}, msoDiagramPyramid, {7, 3, 3}},
        {"venn1", cinco, msoDiagramVenn, {9, 9, 9, 9, 9}},
        {"cycle2", cinco, msoDiagramCycle, {9, 9, 9, 9, 9}},
        {"radial1", cinco, msoDiagramRadial, {9, 9, 9, 9, 9}},
        {"vList2", {Nodo("Uno"), Nodo("Dos")}, msoDiagramMixed, {1, 1}},
        {"process1", {Nodo("Uno"), Nodo("Dos"), Nodo("Tres")}, msoDiagramMixed, {1, 1, 1}},
        // A node may be drawn in a shape of its own.
        {"venn1", {Nodo("A"), Nodo("B"), Nodo("C", 1, false, "rect")}, msoDiagramVenn, {9, 9, 1}},
        {"urn:microsoft.com/office/officeart/2005/8/layout/target3", {Nodo("A"), Nodo("B")}, msoDiagramTarget, {9, 9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.disposicion);
        auto p = Vacia();
        auto grafico = p.Slides().Item(1).Shapes().AddSmartArt(c.disposicion, 120, 110, 480, 320, c.nodos);
        EXPECT_EQ(grafico.Diagram().Type(), c.tipo);
        // Whatever its items are, even five equal circles, the graphic as a whole answers
        // msoShapeMixed.
        EXPECT_EQ(grafico.AutoShapeType(), msoShapeMixed);
        EXPECT_EQ(static_cast<long>(NodosDeDiagrama(grafico).size()), static_cast<long>(c.nodos.size()));
        const Lectura l = Lee(grafico);
        EXPECT_EQ(l.autoformas, c.autoformas);
        EXPECT_EQ(static_cast<long>(l.tipos.size()), static_cast<long>(c.nodos.size()) + c.conectores);
        std::vector<std::string> textos;
        for (auto& n : c.nodos) textos.push_back(n.texto);
        // The shapes come in the order of the nodes in each layout, also where they are placed
        // around a circle.
        EXPECT_EQ(l.textos, textos);
        // Everything inside the graphic, no box over another but a Venn's.
        auto items = grafico.GroupItems();
        // The bounds are 0 to 480 and 0 to 320 although the graphic stands at 120, 110: its items
        // are measured from its own corner, not from the slide's. Half a point is allowed for
        // rounding.
        for (long i = 1; i <= items.Count(); ++i) {
            auto f = items.Item(i);
            EXPECT_GE(f.Left(), -0.5) << i;
            EXPECT_GE(f.Top(), -0.5) << i;
            EXPECT_LE(f.Left() + f.Width(), 480.5) << i;
            EXPECT_LE(f.Top() + f.Height(), 320.5) << i;
            // A Venn's circles are meant to overlap, and a connector touches the boxes it joins,
            // so neither is tested for crossing; their bounds were already checked above.
            if (c.tipo == msoDiagramVenn || f.Type() == msoLine) continue;
            for (long j = i + 1; j <= items.Count(); ++j) {
                if (items.Item(j).Type() == msoLine) continue;
                EXPECT_FALSE(SeCruzan(f, items.Item(j))) << i << " " << j;
            }
        }
    }
}

TEST(SmartArtEscrito, APlaceholdersListBecomesAGraphicInItsPlace) {
    // Four paragraphs, of which the third is empty and the second is one level down.
    const std::string lista = "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Presentación</a:t></a:r></a:p>"
                              "<a:p><a:pPr lvl=\"1\"/><a:r><a:rPr lang=\"es-ES\"/><a:t>Control</a:t></a:r></a:p>"
                              "<a:p><a:endParaRPr lang=\"es-ES\"/></a:p>"
                              "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Embarques</a:t></a:r></a:p>";
    // The list stands between a title and a footer, so a graphic put at the end of the slide
    // instead of in its place would change the order of the shapes.
    auto p = Presentation("x.pptx", prueba::UnaDiapositiva(prueba::Marcador(2, "Título 1", "type=\"title\"") +
                                                              prueba::Marcador(3, "Marcador 2", "idx=\"1\"", {}, lista) +
                                                              prueba::Marcador(4, "Pie 3", "type=\"ftr\" idx=\"11\"")));
    auto formas = p.Slides().Item(1).Shapes();
    auto lugar = formas.Item(2);
    // Taken before the conversion, which puts a graphic where this placeholder was.
    const double x = lugar.Left(), y = lugar.Top(), ancho = lugar.Width(), alto = lugar.Height();
    const long tipoDeMarcador = lugar.PlaceholderFormat().Type();
    // No nodes are passed, so they are made from the placeholder's own paragraphs.
    auto grafico = ConvertirEnSmartArt(lugar, "vList2");
    ASSERT_EQ(formas.Count(), 3);
    // The shape found on the slide and the one the conversion returned must give the same answers.
    for (auto leido : {formas.Item(2), grafico}) {
        EXPECT_EQ(leido.Type(), msoPlaceholder);
        EXPECT_EQ(leido.HasSmartArt(), msoTrue);
        EXPECT_EQ(leido.PlaceholderFormat().Type(), tipoDeMarcador);
        // The placeholder's id in the file passes on to the graphic.
        EXPECT_EQ(leido.Id(), 3);
        EXPECT_DOUBLE_EQ(leido.Left(), x);
        EXPECT_DOUBLE_EQ(leido.Top(), y);
        EXPECT_DOUBLE_EQ(leido.Width(), ancho);
        EXPECT_DOUBLE_EQ(leido.Height(), alto);
        // The empty paragraph makes no node: four paragraphs give three texts.
        EXPECT_EQ(Lee(leido).textos, (std::vector<std::string>{"Presentación", "Control", "Embarques"}));
    }
    std::vector<long> niveles;
    for (auto& n : NodosDeDiagrama(grafico)) niveles.push_back(n.nivel);
    // The file counts levels from 0 and the nodes from 1, so a paragraph with lvl="1" is at level
    // 2 and one without the attribute at level 1.
    EXPECT_EQ(niveles, (std::vector<long>{1, 2, 1}));
    EXPECT_EQ(formas.Item(3).Name(), "Pie 3");  // the shapes after it keep their order
    // Only a placeholder's text is turned into a graphic.
    auto rectangulo = formas.AddShape(1, 0, 0, 10, 10);
    EXPECT_EQ(NumeroDeError([&] { ConvertirEnSmartArt(rectangulo, "vList2"); }), errp::NoEncontrado);
    // The graphic still answers as a placeholder, but it no longer holds a text to convert, so a
    // second conversion is refused.
    EXPECT_EQ(NumeroDeError([&] { ConvertirEnSmartArt(grafico, "vList2"); }), errp::NoEncontrado);
}

// Saved and read again: every relationship names a part of the package
// with its content type, the frame's relationships have their kinds, the
// data names the drawing and the identifiers of the definitions, and the
// drawing shows the data: a shape per node and per connection, nothing
// else.
TEST(SmartArtEscrito, PartsStayConsistentThroughASave) {
    const soporte::CarpetaTemporal dir("diagramas");
    const auto ruta = dir.Ruta() / "diagramas.pptx";
    {
        // The inner block ends the presentation's life before the file is opened again; the checks
        // after it rest on what was saved.
        auto p = Presentation("x.pptx", prueba::UnaDiapositiva(prueba::Marcador(2, "Título 1", "type=\"title\"") +
                                                                  prueba::Marcador(3, "Marcador 2", "idx=\"1\"")));
        auto formas = p.Slides().Item(1).Shapes();
        // Here the nodes are given by the caller, not read from the placeholder's paragraphs as in
        // the call without them.
        auto organigrama = ConvertirEnSmartArt(formas.Item(2), "orgChart1", Organigrama());
        formas.AddSmartArt("pyramid1", 0, 0, 200, 200, {Nodo("Cima"), Nodo("Base")});
        auto venn = formas.AddSmartArt("venn1", 0, 0, 200, 200, {Nodo("A"), Nodo("B"), Nodo("C")});
        // Two of the graphics lose a node after they were made, so their data and their drawing
        // must both have been changed; the pyramid stays as it was created.
        QuitarNodoDeDiagrama(organigrama, 5);
        QuitarNodoDeDiagrama(venn, 2);
        p.SaveAs(ruta);
    }
    auto paquete = opc::Paquete::Abrir(ruta);
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    for (const auto& parte : paquete.Partes()) {
        // Relationship parts and the list of content types describe the other parts, and are not
        // themselves checked for a type or for relationships.
        if (parte.ends_with(".rels") || parte == "/[Content_Types].xml") continue;
        SCOPED_TRACE(parte);
        EXPECT_FALSE(paquete.TipoDeContenido(parte).empty());
        for (const auto& r : paquete.Relaciones(parte))
            if (!r.externo) {
                // Targets are relative to the part that holds the relationship, so they are
                // resolved against it first. External ones name nothing in the package and are
                // left out.
                EXPECT_TRUE(paquete.Existe(opc::Paquete::Resolver(parte, r.destino))) << r.destino;
            }
    }
    const std::string diapositiva = "/ppt/slides/slide1.xml";
    // The attributes of the frame's relIds element, each with the relationship type its id must
    // lead to.
    const std::map<std::string, std::string> tipos = {{"dm", rel + "diagramData"},
                                                      {"lo", rel + "diagramLayout"},
                                                      {"qs", rel + "diagramQuickStyle"},
                                                      {"cs", rel + "diagramColors"}};
    // The same file is read twice: through the model for the texts, and through the package for
    // the parts behind them.
    Presentation leida(ruta);
    auto formas = leida.Slides().Item(1).Shapes();
    ASSERT_EQ(formas.Count(), 4);
    // One row for each graphic, in slide order. Shape 1 is the title, so shape k has row k - 2;
    // the assistant and "B" are gone.
    const std::vector<std::vector<std::string>> textos = {
        {"ARMANDO K. B.", "LUCÍA R. M.", "I+D & <Norte>", "ELENA G. V."}, {"Cima", "Base"}, {"A", "C"}};
    std::set<std::string> datosVistos;
    for (long k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto grafico = formas.Item(k);
        EXPECT_EQ(Lee(grafico).textos, textos[static_cast<std::size_t>(k - 2)]);
        auto relIds = xml::BuscarL(grafico.Xml(), "relIds");
        std::map<std::string, std::string> partes;
        for (const auto& [atributo, tipo] : tipos) {
            auto r = paquete.RelacionPorId(diapositiva, xml::AtributoL(relIds, atributo));
            ASSERT_TRUE(r) << atributo;
            EXPECT_EQ(r->tipo, tipo);
            partes[atributo] = opc::Paquete::Resolver(diapositiva, r->destino);
        }
        // The insertion fails if an earlier graphic already used this data part; sharing one would
        // make an edit to one graphic change the other.
        EXPECT_TRUE(datosVistos.insert(partes["dm"]).second) << "two graphics share " << partes["dm"];
        auto& datos = paquete.Xml(partes["dm"]);
        // This element names the layout, style and colours by identifier. Each has to equal the
        // uniqueId of the part the frame points to, or data and definitions would speak of
        // different things.
        auto documento = xml::BuscarL(datos.document_element(), "prSet");
        EXPECT_EQ(xml::AtributoL(documento, "loTypeId"),
                  xml::AtributoL(paquete.Xml(partes["lo"]).document_element(), "uniqueId"));
        EXPECT_EQ(xml::AtributoL(documento, "qsTypeId"),
                  xml::AtributoL(paquete.Xml(partes["qs"]).document_element(), "uniqueId"));
        EXPECT_EQ(xml::AtributoL(documento, "csTypeId"),
                  xml::AtributoL(paquete.Xml(partes["cs"]).document_element(), "uniqueId"));
        // The drawing is the fifth part and is not in relIds. The data gives its relationship id,
        // but the relationship belongs to the slide, so it is looked up there and not in the data
        // part.
        auto dibujo = paquete.RelacionPorId(
            diapositiva, xml::BuscarL(datos.document_element(), "dataModelExt").attribute("relId").as_string());
        ASSERT_TRUE(dibujo);
        EXPECT_EQ(dibujo->tipo, "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing");
        // Model ids: the points, and the connections between points that exist.
        std::set<std::string> puntos, esperados;
        std::string documentoId;
        for (auto pt : xml::HijosL(xml::HijoL(datos.document_element(), "ptLst"), "pt")) {
            const std::string id = pt.attribute("modelId").as_string();
            puntos.insert(id);
            // The point of type "doc" stands for the diagram as a whole and has no shape, so it is
            // known as a point but not expected in the drawing.
            if (std::string_view(pt.attribute("type").as_string()) == "doc") documentoId = id;
            else esperados.insert(id);
        }
        // Runs after the points because it needs their complete set and the document's id. Both
        // ends must exist, so a connection left behind by a removed node fails here.
        for (auto c : xml::HijosL(xml::HijoL(datos.document_element(), "cxnLst"), "cxn")) {
            const std::string desde = c.attribute("srcId").as_string();
            EXPECT_TRUE(puntos.contains(desde));
            EXPECT_TRUE(puntos.contains(c.attribute("destId").as_string()));
            // A connection that starts at the document only places a top node and draws no line.
            // The chart's four remaining nodes have three connections among them, which makes 7
            // shapes expected.
            if (desde != documentoId) esperados.insert(c.attribute("modelId").as_string());
        }
        std::set<std::string> dibujados;
        // Each shape carries the model id of the point or connection it shows; the insertion fails
        // if two shapes claim the same one.
        for (auto sp : xml::HijosL(xml::BuscarL(paquete.Xml(opc::Paquete::Resolver(diapositiva, dibujo->destino))
                                                    .document_element(),
                                                "spTree"),
                                   "sp"))
            EXPECT_TRUE(dibujados.insert(sp.attribute("modelId").as_string()).second);
        // Comparing whole sets works both ways: a node or connection without a shape fails, and so
        // does a shape that outlived its node.
        EXPECT_EQ(dibujados, esperados);
    }
}
