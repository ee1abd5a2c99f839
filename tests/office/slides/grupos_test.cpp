// SmartArt graphics (their drawn shapes, connectors told apart, the diagram
// kind, the fill of their nodes), groups, embedded objects and ink.
#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/diagramas.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// Common beginning of the standard relationship types; the ink test adds the last word to it.
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Nodes get an explicit orange fill so that a test can tell the colour of a node from one that
// comes from the theme.
NodoDeDiagrama Nodo(const char* texto, long nivel) {
    NodoDeDiagrama n;
    n.texto = texto;
    n.nivel = nivel;
    n.relleno = "FFC000";
    return n;
}

// One slide holding, first, a SmartArt graphic of layout `disposicion` with
// `nodos` (no drawing part when `sinDibujo`), in a content placeholder when
// `marcador`; then a group and an embedded object.
std::string ConDiagrama(const std::string& disposicion, const std::vector<NodoDeDiagrama>& nodos, bool marcador,
                        bool sinDibujo = false) {
    // The first shape is an empty content placeholder because the conversion below turns an
    // existing shape into the graphic. The group and the OLE object follow it, so they stay at
    // positions 2 and 3 of the slide.
    Presentation p(
        "x.pptx",
        prueba::UnaDiapositiva(
            prueba::Marcador(4, "Marcador de contenido 3", "idx=\"1\"") +
            "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"Grupo 4\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>"
            "<a:xfrm><a:off x=\"1270000\" y=\"2540000\"/><a:ext cx=\"5080000\" cy=\"2540000\"/><a:chOff x=\"127000\" y=\"0\"/>"
            "<a:chExt cx=\"2540000\" cy=\"2540000\"/></a:xfrm></p:grpSpPr>" +
            prueba::Forma(6, "Elipse 5", "<a:xfrm><a:off x=\"254000\" y=\"127000\"/><a:ext cx=\"635000\" cy=\"635000\"/></a:xfrm>"
                                         "<a:prstGeom prst=\"ellipse\"/>") +
            "<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"7\" name=\"Conector 6\"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr>"
            "<p:spPr><a:prstGeom prst=\"line\"/></p:spPr></p:cxnSp></p:grpSp>"
            "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"8\" name=\"Objeto 7\"/><p:cNvGraphicFramePr/><p:nvPr/>"
            "</p:nvGraphicFramePr><p:xfrm/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/presentationml/2006/ole\">"
            "<p:oleObj progId=\"Excel.Sheet.12\" showAsIcon=\"1\" r:id=\"rId9\"/></a:graphicData></a:graphic></p:graphicFrame>"));
    auto formas = p.Slides().Item(1).Shapes();
    // The converted shape remains inside its placeholder; the branch below takes it out when the
    // caller does not want that.
    auto diagrama = ConvertirEnSmartArt(formas.Item(1), disposicion, nodos);
    // Without the `ph` element the shape stops being a placeholder, so its type reads as SmartArt.
    if (!marcador) {
        auto ph = xml::BuscarL(diagrama.Xml(), "ph");
        ph.parent().remove_child(ph);
    }
    // The slide does not lead straight to the drawing: the graphic's relIds name the data part,
    // and an extension in that data holds the relationship id of the drawing, which is resolved
    // from the slide like the first.
    if (sinDibujo) {
        auto& paquete = p.Paquete();
        auto datos = xml::ParteDeRelacion(paquete, diagrama.Parte(), xml::AtributoL(xml::BuscarL(diagrama.Xml(), "relIds"), "dm"));
        auto ext = xml::BuscarL(p.RaizDe(*datos), "dataModelExt");
        // Copied into a string of its own, because the attribute that holds the text is removed
        // three lines further on.
        const std::string rel = ext.attribute("relId").as_string();
        // The part is looked up through its relationship, so it must go before the relationship
        // does. The reference in the data goes last, and nothing points to the drawing any more.
        paquete.Eliminar(*xml::ParteDeRelacion(paquete, diagrama.Parte(), rel));
        xml::QuitarRelacion(paquete, diagrama.Parte(), rel);
        ext.remove_attribute("relId");
    }
    // The XML was edited directly and not through the model's methods, so the presentation is
    // notified before its bytes are taken.
    p.Cambio();
    return p.Paquete().AMemoria();
}

// One box on level 1 and three on level 2. The optional assistant is added at the end, on level 2
// and told apart only by its flag.
std::vector<NodoDeDiagrama> Organigrama(bool conAsistente) {
    std::vector<NodoDeDiagrama> d = {Nodo("Dirección", 1), Nodo("Ventas", 2), Nodo("Compras", 2), Nodo("Sistemas", 2)};
    if (conAsistente) {
        d.push_back(Nodo("VELMIRA T. C.", 2));
        d.back().asistente = true;
    }
    return d;
}

}  // namespace

// The chart is built with and without an assistant, because that box adds both a shape and a
// connector to the drawing.
TEST(SmartArt, DrawnShapesOfAnOrganisationChart) {
    for (bool asistente : {true, false}) {
        Presentation p("x.pptx", ConDiagrama("orgChart1", Organigrama(asistente), true));
        auto diagrama = p.Slides().Item(1).Shapes().Item(1);
        EXPECT_EQ(diagrama.Type(), msoPlaceholder);  // held in a content placeholder
        EXPECT_EQ(diagrama.HasSmartArt(), msoTrue);
        EXPECT_EQ(diagrama.AutoShapeType(), msoShapeMixed);
        EXPECT_EQ(diagrama.Diagram().Type(), msoDiagramOrgChart);
        auto items = diagrama.GroupItems();
        // Boxes and connectors count together: five people and four connectors make 9, and without
        // the assistant four and three make 7.
        ASSERT_EQ(items.Count(), asistente ? 9 : 7);
        std::vector<std::string> textos;
        for (long k = 1; k <= items.Count(); ++k) {
            // Connectors are passed over because only the boxes hold text; whatever is left must
            // be a rectangle, autoshape 1.
            if (items.Item(k).Type() == msoLine) continue;
            EXPECT_EQ(items.Item(k).Type(), msoAutoShape) << k;
            EXPECT_EQ(items.Range(k).AutoShapeType(), 1) << k;
            textos.push_back(items.Item(k).TextFrame().TextRange().Text());
        }
        EXPECT_EQ(textos.size(), asistente ? 5u : 4u);
        EXPECT_EQ(textos.front(), "Dirección");
        if (asistente) {
            // The assistant is last in the list of nodes and its box is also the last item of the
            // drawing.
            EXPECT_EQ(items.Item(9).TextFrame().TextRange().Text(), "VELMIRA T. C.");
        }
        // FFC000 is red 255, green 192 and blue 0; with red in the lowest byte that gives 255 +
        // 192 × 256 = 49407.
        EXPECT_EQ(diagrama.Fill().ForeColor().RGB(), 49407);  // the first node's orange
    }
}

TEST(SmartArt, DiagramKindsAndDiagramsWithoutDrawing) {
    struct Caso {
        const char* disposicion;
        long tipo;
    };
    // The kind follows from the name of the layout. hierarchy1 counts as an organisation chart
    // like orgChart1, and process1, which matches none of the older diagram kinds, reads as mixed.
    const Caso casos[] = {{"pyramid1", msoDiagramPyramid}, {"cycle2", msoDiagramCycle}, {"radial1", msoDiagramRadial},
                          {"venn1", msoDiagramVenn},       {"target3", msoDiagramTarget}, {"hierarchy1", msoDiagramOrgChart},
                          {"process1", msoDiagramMixed}};
    for (auto& c : casos) {
        // These graphics are outside a placeholder and have no drawing part. The kind must still
        // be found, so it cannot depend on the drawn shapes, while the list of items is empty
        // instead of an error.
        Presentation p("x.pptx", ConDiagrama(c.disposicion, {Nodo("Uno", 1)}, false, true));
        auto diagrama = p.Slides().Item(1).Shapes().Item(1);
        EXPECT_EQ(diagrama.Type(), msoSmartArt) << c.disposicion;
        EXPECT_EQ(diagrama.Diagram().Type(), c.tipo) << c.disposicion;
        EXPECT_EQ(diagrama.GroupItems().Count(), 0) << c.disposicion;
    }
}

TEST(Groups, ItemsOfAGroupAndEmbeddedObjects) {
    // The helper leaves the SmartArt at position 1, the group at 2 and the OLE object at 3.
    Presentation p("x.pptx", ConDiagrama("pyramid1", {Nodo("Base", 1)}, false));
    auto formas = p.Slides().Item(1).Shapes();
    auto grupo = formas.Item(2);
    EXPECT_EQ(grupo.Type(), msoGroup);
    EXPECT_EQ(grupo.HasSmartArt(), msoFalse);
    ASSERT_EQ(grupo.GroupItems().Count(), 2);
    auto elipse = grupo.GroupItems().Item(1);
    EXPECT_EQ(elipse.AutoShapeType(), 9);  // an oval
    // Its child coordinates through the group's: twice as wide, as tall as given.
    EXPECT_DOUBLE_EQ(elipse.Left(), 100 + 2 * (20 - 10));
    // The group's heights are equal inside and outside, 2540000 EMU, so vertically nothing is
    // scaled: its top of 200 plus the child's 10.
    EXPECT_DOUBLE_EQ(elipse.Top(), 200 + 10);
    // 635000 EMU are 50 points. The group is 400 points wide over 200 of child coordinates, so the
    // oval doubles in width only and the circle reads 100 × 50.
    EXPECT_DOUBLE_EQ(elipse.Width(), 100);
    EXPECT_DOUBLE_EQ(elipse.Height(), 50);
    EXPECT_DOUBLE_EQ(grupo.Left(), 100);
    // The group reports its own extent, 5080000 EMU or 400 points, and not the 200 points of its
    // child coordinates.
    EXPECT_DOUBLE_EQ(grupo.Width(), 400);
    EXPECT_EQ(grupo.GroupItems().Item(2).Type(), msoLine);
    // A position past the end, and a property that belongs to another kind of shape, give the same
    // error number.
    EXPECT_EQ(NumeroDeError([&] { grupo.GroupItems().Item(3); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { grupo.Diagram(); }), errp::NoEncontrado);
    auto objeto = formas.Item(3);
    EXPECT_EQ(objeto.Type(), msoEmbeddedOLEObject);
    EXPECT_EQ(objeto.OLEFormat().ProgId(), "Excel.Sheet.12");
    // showAsIcon="1" in the fixture's oleObj is what reads as true.
    EXPECT_EQ(objeto.OLEFormat().ShowAsIcon(), msoTrue);
    EXPECT_EQ(NumeroDeError([&] { grupo.OLEFormat(); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { objeto.GroupItems(); }), errp::NoEncontrado);
}

// The slide offers the ink twice: as a content part and, for programs without ink, as a picture
// with the same id and name. The first shape has to be the ink and not the fallback picture.
TEST(Ink, AContentPartIsInkWithItsBoxAndBrush) {
    auto paq = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" Requires=\"p14\">"
        "<p:contentPart p14:bwMode=\"auto\" r:id=\"rId7\"><p14:nvContentPartPr><p14:cNvPr id=\"2\" name=\"Entrada de lápiz 1\"/>"
        "<p14:cNvContentPartPr/><p14:nvPr/></p14:nvContentPartPr><p14:xfrm><a:off x=\"1270000\" y=\"635000\"/>"
        "<a:ext cx=\"2540000\" cy=\"127000\"/></p14:xfrm></p:contentPart></mc:Choice>"
        "<mc:Fallback><p:pic><p:nvPicPr><p:cNvPr id=\"2\" name=\"Entrada de lápiz 1\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>"
        "<p:blipFill/><p:spPr/></p:pic></mc:Fallback></mc:AlternateContent>",
        5));
    // The shape on the slide holds only the box; the width and colour of the stroke are in this
    // separate ink part, so both have to be read to answer for the line.
    opc::ParsearXmlSeguro(paq.NuevaXml("/ppt/ink/ink1.xml", "application/inkml+xml"),
                          "<inkml:ink xmlns:inkml=\"http://www.w3.org/2003/InkML\"><inkml:definitions><inkml:brush xml:id=\"br0\">"
                          "<inkml:brushProperty name=\"width\" value=\"0.05292\" units=\"cm\"/>"
                          "<inkml:brushProperty name=\"color\" value=\"#FF0000\"/></inkml:brush></inkml:definitions>"
                          "<inkml:trace brushRef=\"#br0\">0 0, 100 0</inkml:trace></inkml:ink>",
                          "tinta");
    // The relationship is written by hand because its id is already fixed: the content part names
    // rId7, and any other id would leave it pointing nowhere.
    auto& rels = paq.Xml("/ppt/slides/_rels/slide1.xml.rels");
    auto r = rels.document_element().append_child("Relationship");
    r.append_attribute("Id") = "rId7";
    r.append_attribute("Type") = (kRel + "customXml").c_str();
    // Relative to /ppt/slides, the folder of the slide that owns the relationship.
    r.append_attribute("Target") = "../ink/ink1.xml";
    Presentation p("x.pptx", paq.AMemoria());
    auto tinta = p.Slides().Item(1).Shapes().Item(1);
    EXPECT_EQ(tinta.Type(), msoInkComment);
    // The box comes from the content part's own p14:xfrm: 1270000, 635000 and 2540000 EMU are 100,
    // 50 and 200 points.
    EXPECT_DOUBLE_EQ(tinta.Left(), 100);
    EXPECT_DOUBLE_EQ(tinta.Top(), 50);
    EXPECT_DOUBLE_EQ(tinta.Width(), 200);
    EXPECT_EQ(tinta.Line().Visible(), msoTrue);
    EXPECT_NEAR(tinta.Line().Weight(), 1.5, 0.01);
    // 0.05292 cm is 1.50009 points: reported to the nearest eighth of a point.
    EXPECT_EQ(tinta.Line().Weight(), 1.5);
    // #FF0000 is pure red, and red is the lowest byte of an RGB number: 255.
    EXPECT_EQ(tinta.Line().ForeColor().RGB(), 255);
    EXPECT_EQ(tinta.Line().InsetPen(), msoFalse);
}
