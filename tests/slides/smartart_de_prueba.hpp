#pragma once
// A SmartArt graphic put on a slide of an open presentation as an editor
// writes one: the frame in the slide's shape tree, its data, layout, style
// and colour parts, and the drawing part with one drawn shape per preset.
//
//   prueba_diapo::AgregaSmartArt(p, p.Slides().Item(1), "venn1", {"ellipse", "ellipse"});
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/opc/paquete.hpp"
#include "office/slides/modelo.hpp"

namespace prueba_diapo {

// Returns the frame as a shape of the slide.
inline tervoxa::diapo::Shape AgregaSmartArt(tervoxa::diapo::Presentation& p, const tervoxa::diapo::Slide& s,
                                            std::string_view disposicion, const std::vector<std::string>& formas) {
    using namespace tervoxa;
    const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string kDsp = "http://schemas.microsoft.com/office/drawing/2008/diagram";
    const std::string kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
    const std::string kNsDgm = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
    opc::Paquete& pk = p.Paquete();
    int n = 1;
    while (pk.Existe("/ppt/diagrams/data" + std::to_string(n) + ".xml")) ++n;
    const std::string num = std::to_string(n);
    const std::string ct = "application/vnd.openxmlformats-officedocument.drawingml.";
    auto parte = [&](const std::string& nombre, const std::string& tipo, const std::string& xml) {
        opc::ParsearXmlSeguro(pk.NuevaXml(nombre, tipo), xml, nombre);
    };
    std::string dibujo;
    long x = 0;
    for (const std::string& prst : formas) {
        dibujo += "<dsp:sp modelId=\"{" + std::to_string(x) + "}\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/>"
                  "<dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr><a:xfrm><a:off x=\"" + std::to_string(x * 914400) +
                  "\" y=\"0\"/><a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm><a:prstGeom prst=\"" + prst +
                  "\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"4F81BD\"/></a:solidFill></dsp:spPr>"
                  "<dsp:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang=\"es-ES\"/></a:p></dsp:txBody></dsp:sp>";
        ++x;
    }
    const std::string diapositiva = s.Parte();
    const std::string rDibujo = pk.AgregarRelacion(diapositiva, "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing",
                                                   "../diagrams/drawing" + num + ".xml");
    parte("/ppt/diagrams/drawing" + num + ".xml", "application/vnd.ms-office.drawingml.diagramDrawing+xml",
          "<dsp:drawing xmlns:dsp=\"" + kDsp + "\" xmlns:a=\"" + kNsA + "\"><dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id=\"0\" "
          "name=\"\"/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>" + dibujo + "</dsp:spTree></dsp:drawing>");
    parte("/ppt/diagrams/data" + num + ".xml", ct + "diagramData+xml",
          "<dgm:dataModel xmlns:dgm=\"" + kNsDgm + "\" xmlns:a=\"" + kNsA + "\"><dgm:ptLst/><dgm:extLst><a:ext "
          "uri=\"http://schemas.microsoft.com/office/drawing/2008/diagram\"><dsp:dataModelExt xmlns:dsp=\"" + kDsp +
          "\" relId=\"" + rDibujo + "\" minVer=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"/></a:ext>"
          "</dgm:extLst></dgm:dataModel>");
    parte("/ppt/diagrams/layout" + num + ".xml", ct + "diagramLayout+xml",
          "<dgm:layoutDef xmlns:dgm=\"" + kNsDgm + "\" uniqueId=\"urn:microsoft.com/office/officeart/2005/8/layout/" +
              std::string(disposicion) + "\"/>");
    parte("/ppt/diagrams/quickStyle" + num + ".xml", ct + "diagramStyle+xml",
          "<dgm:styleDef xmlns:dgm=\"" + kNsDgm + "\" uniqueId=\"urn:microsoft.com/office/officeart/2005/8/quickstyle/simple1\"/>");
    parte("/ppt/diagrams/colors" + num + ".xml", ct + "diagramColors+xml",
          "<dgm:colorsDef xmlns:dgm=\"" + kNsDgm + "\" uniqueId=\"urn:microsoft.com/office/officeart/2005/8/colors/accent1_2\"/>");
    std::string ids;
    const std::pair<const char*, const char*> rels[] = {{"dm", "diagramData"}, {"lo", "diagramLayout"},
                                                        {"qs", "diagramQuickStyle"}, {"cs", "diagramColors"}};
    const std::pair<const char*, const char*> nombres[] = {{"diagramData", "data"}, {"diagramLayout", "layout"},
                                                           {"diagramQuickStyle", "quickStyle"}, {"diagramColors", "colors"}};
    for (std::size_t i = 0; i < 4; ++i)
        ids += std::string(" r:") + rels[i].first + "=\"" +
               pk.AgregarRelacion(diapositiva, kRel + rels[i].second,
                                  std::string("../diagrams/") + nombres[i].second + num + ".xml") +
               "\"";
    pugi::xml_node arbol = p.RaizDe(diapositiva).child("p:cSld").child("p:spTree");
    long id = 1;
    for (const pugi::xpath_node& c : arbol.select_nodes(".//p:cNvPr")) id = std::max(id, c.node().attribute("id").as_int() + 0L);
    const std::string marco =
        "<p:graphicFrame xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" xmlns:a=\"" + kNsA +
        "\" xmlns:r=\"" + kRel.substr(0, kRel.size() - 1) + "\"><p:nvGraphicFramePr><p:cNvPr id=\"" + std::to_string(id + 1) +
        "\" name=\"Diagrama " + std::to_string(id) + "\"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr><p:xfrm>"
        "<a:off x=\"1524000\" y=\"1397000\"/><a:ext cx=\"6096000\" cy=\"4064000\"/></p:xfrm><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"><dgm:relIds xmlns:dgm=\"" + kNsDgm + "\"" + ids +
        "/></a:graphicData></a:graphic></p:graphicFrame>";
    pugi::xml_document fragmento;
    fragmento.load_string(marco.c_str());
    pugi::xml_node nuevo = arbol.append_copy(fragmento.first_child());
    for (const char* ns : {"xmlns:p", "xmlns:a", "xmlns:r"}) nuevo.remove_attribute(ns);
    p.Cambio();
    return tervoxa::diapo::Shape(p, diapositiva, nuevo);
}

}  // namespace prueba_diapo
