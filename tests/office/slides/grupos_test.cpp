// SmartArt graphics (their drawn shapes, connectors told apart, the diagram
// kind, the fill of their nodes), groups, embedded objects and ink.
#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const std::string kDsp = "http://schemas.microsoft.com/office/drawing/2008/diagram";

std::string Caja(int id, const char* texto, const char* color = "FFC000") {
    return "<dsp:sp modelId=\"{" + std::to_string(id) + "}\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvSpPr/>"
           "</dsp:nvSpPr><dsp:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" + color +
           "\"/></a:solidFill></dsp:spPr><dsp:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>" +
           texto + "</a:t></a:r></a:p></dsp:txBody></dsp:sp>";
}

std::string Conector(int id) {
    return "<dsp:sp modelId=\"{c" + std::to_string(id) + "}\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvSpPr/>"
           "</dsp:nvSpPr><dsp:spPr><a:custGeom><a:pathLst><a:path><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo>"
           "<a:lnTo><a:pt x=\"0\" y=\"10\"/></a:lnTo></a:path></a:pathLst></a:custGeom><a:noFill/>"
           "<a:ln w=\"12700\"/></dsp:spPr></dsp:sp>";
}

// One slide holding a SmartArt frame of layout `disposicion` drawn as
// `dibujo` (no drawing part when empty); `marcador` puts it in a placeholder.
std::string ConDiagrama(const std::string& disposicion, const std::string& dibujo, bool marcador) {
    std::string marco = "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Diagrama 3\"/><p:cNvGraphicFramePr/>"
                        "<p:nvPr>" + std::string(marcador ? "<p:ph idx=\"1\"/>" : "") + "</p:nvPr></p:nvGraphicFramePr>"
                        "<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></p:xfrm><a:graphic>"
                        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\">"
                        "<dgm:relIds xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\" "
                        "r:dm=\"rId2\" r:lo=\"rId3\" r:qs=\"rId4\" r:cs=\"rId5\"/></a:graphicData></a:graphic></p:graphicFrame>";
    auto p = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        marco + "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"Grupo 4\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>"
                "<a:xfrm><a:off x=\"1270000\" y=\"2540000\"/><a:ext cx=\"5080000\" cy=\"2540000\"/><a:chOff x=\"127000\" y=\"0\"/>"
                "<a:chExt cx=\"2540000\" cy=\"2540000\"/></a:xfrm></p:grpSpPr>" +
            prueba::Forma(6, "Elipse 5", "<a:xfrm><a:off x=\"254000\" y=\"127000\"/><a:ext cx=\"635000\" cy=\"635000\"/></a:xfrm>"
                                         "<a:prstGeom prst=\"ellipse\"/>") +
            "<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"7\" name=\"Conector 6\"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr>"
            "<p:spPr><a:prstGeom prst=\"line\"/></p:spPr></p:cxnSp></p:grpSp>"
            "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"8\" name=\"Objeto 7\"/><p:cNvGraphicFramePr/><p:nvPr/>"
            "</p:nvGraphicFramePr><p:xfrm/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/presentationml/2006/ole\">"
            "<p:oleObj progId=\"Excel.Sheet.12\" showAsIcon=\"1\" r:id=\"rId9\"/></a:graphicData></a:graphic></p:graphicFrame>"));
    const std::string ct = "application/vnd.openxmlformats-officedocument.drawingml.";
    auto parte = [&](const std::string& nombre, const std::string& tipo, const std::string& xml) {
        opc::ParsearXmlSeguro(p.NuevaXml(nombre, tipo), xml, nombre);
    };
    const std::string nsDgm = "xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
    parte("/ppt/diagrams/data1.xml", ct + "diagramData+xml",
          "<dgm:dataModel " + nsDgm + "><dgm:ptLst/><dgm:extLst><a:ext uri=\"http://schemas.microsoft.com/office/drawing/2008/diagram\">"
          "<dsp:dataModelExt xmlns:dsp=\"" + kDsp + "\" relId=\"rId6\" minVer=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"/>"
          "</a:ext></dgm:extLst></dgm:dataModel>");
    parte("/ppt/diagrams/layout1.xml", ct + "diagramLayout+xml",
          "<dgm:layoutDef " + nsDgm + " uniqueId=\"urn:microsoft.com/office/officeart/2005/8/layout/" + disposicion + "\"/>");
    for (auto [id, destino] : std::vector<std::pair<const char*, const char*>>{
             {"diagramData", "../diagrams/data1.xml"}, {"diagramLayout", "../diagrams/layout1.xml"},
             {"diagramQuickStyle", "../diagrams/quickStyle1.xml"}, {"diagramColors", "../diagrams/colors1.xml"}})
        p.AgregarRelacion("/ppt/slides/slide1.xml", kRel + id, destino);
    if (!dibujo.empty()) {
        parte("/ppt/diagrams/drawing1.xml", "application/vnd.ms-office.drawingml.diagramDrawing+xml",
              "<dsp:drawing xmlns:dsp=\"" + kDsp + "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
              "<dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>" +
                  dibujo + "</dsp:spTree></dsp:drawing>");
        p.AgregarRelacion("/ppt/slides/slide1.xml", "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing",
                          "../diagrams/drawing1.xml");
    }
    return p.AMemoria();
}

std::string Organigrama(bool conAsistente) {
    std::string d = Conector(1) + Conector(2) + Conector(3);
    if (conAsistente) d += Conector(4);
    d += Caja(5, "Dirección") + Caja(6, "Ventas") + Caja(7, "Compras") + Caja(8, "Sistemas");
    if (conAsistente) d += Caja(9, "VELMIRA T. C.");
    return d;
}

}  // namespace

TEST(SmartArt, DrawnShapesOfAnOrganisationChart) {
    for (bool asistente : {true, false}) {
        Presentation p("x.pptx", ConDiagrama("orgChart1", Organigrama(asistente), true));
        auto diagrama = p.Slides().Item(1).Shapes().Item(1);
        EXPECT_EQ(diagrama.Type(), msoPlaceholder);  // held in a content placeholder
        EXPECT_EQ(diagrama.HasSmartArt(), msoTrue);
        EXPECT_EQ(diagrama.AutoShapeType(), msoShapeMixed);
        EXPECT_EQ(diagrama.Diagram().Type(), msoDiagramOrgChart);
        auto items = diagrama.GroupItems();
        ASSERT_EQ(items.Count(), asistente ? 9 : 7);
        std::vector<std::string> textos;
        for (long k = 1; k <= items.Count(); ++k) {
            if (items.Item(k).Type() == msoLine) continue;
            EXPECT_EQ(items.Item(k).Type(), msoAutoShape) << k;
            EXPECT_EQ(items.Range(k).AutoShapeType(), 1) << k;
            textos.push_back(items.Item(k).TextFrame().TextRange().Text());
        }
        EXPECT_EQ(textos.size(), asistente ? 5u : 4u);
        EXPECT_EQ(textos.front(), "Dirección");
        if (asistente) {
            EXPECT_EQ(items.Item(9).TextFrame().TextRange().Text(), "VELMIRA T. C.");
        }
        EXPECT_EQ(diagrama.Fill().ForeColor().RGB(), 49407);  // the first node's orange
    }
}

TEST(SmartArt, DiagramKindsAndDiagramsWithoutDrawing) {
    struct Caso {
        const char* disposicion;
        long tipo;
    };
    const Caso casos[] = {{"pyramid1", msoDiagramPyramid}, {"cycle2", msoDiagramCycle}, {"radial1", msoDiagramRadial},
                          {"venn1", msoDiagramVenn},       {"target3", msoDiagramTarget}, {"hierarchy1", msoDiagramOrgChart},
                          {"process1", msoDiagramMixed}};
    for (auto& c : casos) {
        Presentation p("x.pptx", ConDiagrama(c.disposicion, "", false));
        auto diagrama = p.Slides().Item(1).Shapes().Item(1);
        EXPECT_EQ(diagrama.Type(), msoSmartArt) << c.disposicion;
        EXPECT_EQ(diagrama.Diagram().Type(), c.tipo) << c.disposicion;
        EXPECT_EQ(diagrama.GroupItems().Count(), 0) << c.disposicion;
    }
}

TEST(Groups, ItemsOfAGroupAndEmbeddedObjects) {
    Presentation p("x.pptx", ConDiagrama("pyramid1", Caja(1, "Base"), false));
    auto formas = p.Slides().Item(1).Shapes();
    auto grupo = formas.Item(2);
    EXPECT_EQ(grupo.Type(), msoGroup);
    EXPECT_EQ(grupo.HasSmartArt(), msoFalse);
    ASSERT_EQ(grupo.GroupItems().Count(), 2);
    auto elipse = grupo.GroupItems().Item(1);
    EXPECT_EQ(elipse.AutoShapeType(), 9);  // an oval
    // Its child coordinates through the group's: twice as wide, as tall as given.
    EXPECT_DOUBLE_EQ(elipse.Left(), 100 + 2 * (20 - 10));
    EXPECT_DOUBLE_EQ(elipse.Top(), 200 + 10);
    EXPECT_DOUBLE_EQ(elipse.Width(), 100);
    EXPECT_DOUBLE_EQ(elipse.Height(), 50);
    EXPECT_DOUBLE_EQ(grupo.Left(), 100);
    EXPECT_DOUBLE_EQ(grupo.Width(), 400);
    EXPECT_EQ(grupo.GroupItems().Item(2).Type(), msoLine);
    EXPECT_EQ(NumeroDeError([&] { grupo.GroupItems().Item(3); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { grupo.Diagram(); }), errp::NoEncontrado);
    auto objeto = formas.Item(3);
    EXPECT_EQ(objeto.Type(), msoEmbeddedOLEObject);
    EXPECT_EQ(objeto.OLEFormat().ProgId(), "Excel.Sheet.12");
    EXPECT_EQ(objeto.OLEFormat().ShowAsIcon(), msoTrue);
    EXPECT_EQ(NumeroDeError([&] { grupo.OLEFormat(); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { objeto.GroupItems(); }), errp::NoEncontrado);
}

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
    opc::ParsearXmlSeguro(paq.NuevaXml("/ppt/ink/ink1.xml", "application/inkml+xml"),
                          "<inkml:ink xmlns:inkml=\"http://www.w3.org/2003/InkML\"><inkml:definitions><inkml:brush xml:id=\"br0\">"
                          "<inkml:brushProperty name=\"width\" value=\"0.05292\" units=\"cm\"/>"
                          "<inkml:brushProperty name=\"color\" value=\"#FF0000\"/></inkml:brush></inkml:definitions>"
                          "<inkml:trace brushRef=\"#br0\">0 0, 100 0</inkml:trace></inkml:ink>",
                          "tinta");
    auto& rels = paq.Xml("/ppt/slides/_rels/slide1.xml.rels");
    auto r = rels.document_element().append_child("Relationship");
    r.append_attribute("Id") = "rId7";
    r.append_attribute("Type") = (kRel + "customXml").c_str();
    r.append_attribute("Target") = "../ink/ink1.xml";
    Presentation p("x.pptx", paq.AMemoria());
    auto tinta = p.Slides().Item(1).Shapes().Item(1);
    EXPECT_EQ(tinta.Type(), msoInkComment);
    EXPECT_DOUBLE_EQ(tinta.Left(), 100);
    EXPECT_DOUBLE_EQ(tinta.Top(), 50);
    EXPECT_DOUBLE_EQ(tinta.Width(), 200);
    EXPECT_EQ(tinta.Line().Visible(), msoTrue);
    EXPECT_NEAR(tinta.Line().Weight(), 1.5, 0.01);
    // 0.05292 cm is 1.50009 points: reported to the nearest eighth of a point.
    EXPECT_EQ(tinta.Line().Weight(), 1.5);
    EXPECT_EQ(tinta.Line().ForeColor().RGB(), 255);
    EXPECT_EQ(tinta.Line().InsetPen(), msoFalse);
}
