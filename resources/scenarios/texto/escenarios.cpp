#include "scenarios/texto/escenarios.hpp"

#include <filesystem>
#include <mutex>
#include <sstream>

#include "office/opc/paquete.hpp"
#include "office/sheet/modelo.hpp"
#include "office/xml/relaciones.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "scenarios/lamina_png.hpp"
#include "scenarios/comun.hpp"

namespace tervoxa::escenarios_texto {

namespace fs = std::filesystem;

const Escenario* Busca(std::string_view tipo, int id) { return escenarios_comun::Busca(Todos(), tipo, id); }

std::string Construye(const Escenario& e) {
    std::string bytes;
    e.construye(bytes);
    return bytes;
}

void RegistraComoRecursos() {
    static std::once_flag una;
    std::call_once(una, [] { escenarios_comun::RegistraComoRecursos(Todos(), &Construye); });
}

std::string Parrafo(std::string_view texto, std::string_view estilo) {
    pugi::xml_document doc;
    pugi::xml_node p = doc.append_child("w:p");
    if (!estilo.empty())
        p.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val") = std::string(estilo).c_str();
    if (!texto.empty()) {
        pugi::xml_node t = p.append_child("w:r").append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(std::string(texto).c_str());
    }
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}

std::string BordesDeTabla(int ancho, std::string_view color) {
    std::string b = "<w:tblBorders>";
    for (const char* lado : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        b.append("<w:").append(lado).append(" w:val=\"single\" w:sz=\"").append(std::to_string(ancho));
        b.append("\" w:space=\"0\" w:color=\"").append(color).append("\"/>");
    }
    return b + "</w:tblBorders>";
}

void EstilosBasicos(texto::Document& d) {
    const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
    if (!parte) return;
    pugi::xml_node estilos = d.Paquete().Xml(*parte).document_element();
    const auto estilo = [&](const char* id, const char* nombre, int nivel, int tamano) {
        for (pugi::xml_node s : estilos.children("w:style"))
            if (std::string_view(s.attribute("w:styleId").value()) == id) return;
        pugi::xml_node s = estilos.append_child("w:style");
        s.append_attribute("w:type") = "paragraph";
        s.append_attribute("w:styleId") = id;
        s.append_child("w:name").append_attribute("w:val") = nombre;
        s.append_child("w:basedOn").append_attribute("w:val") = "Normal";
        s.append_child("w:next").append_attribute("w:val") = "Normal";
        s.append_child("w:qFormat");
        pugi::xml_node ppr = s.append_child("w:pPr");
        ppr.append_child("w:keepNext");
        ppr.append_child("w:outlineLvl").append_attribute("w:val") = nivel;
        pugi::xml_node rpr = s.append_child("w:rPr");
        rpr.append_child("w:b");
        rpr.append_child("w:sz").append_attribute("w:val") = tamano;
    };
    estilo("Ttulo1", "heading 1", 0, 32);
    estilo("Ttulo2", "heading 2", 1, 26);
    d.MarcarCambiado();
}

void PieDePagina(texto::Document& d, std::string_view cuerpo) {
    opc::Paquete& paquete = d.Paquete();
    const std::string parte = xml::ParteLibre(paquete, "/word/footer", ".xml");
    std::string xmlPie = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    xmlPie.append(cuerpo.empty() ? std::string_view("<w:p/>") : cuerpo).append("</w:ftr>");
    paquete.PonerBytes(parte, std::move(xmlPie));
    paquete.PonerTipoDeContenido(parte,
                                 "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    std::string tipo(xml::kRel);
    tipo.append("footer");
    const std::string id = xml::Relacionar(paquete, d.ParteDocumento(), tipo, parte);
    pugi::xml_node sect = d.Cuerpo().child("w:sectPr");
    if (!sect) sect = d.Cuerpo().append_child("w:sectPr");
    pugi::xml_node ref = sect.prepend_child("w:footerReference");
    ref.append_attribute("w:type") = "default";
    ref.append_attribute("r:id") = id.c_str();
    d.MarcarCambiado();
}

std::string ParrafoConImagenFlotante(std::string_view nombre, int id) {
    const std::string n(nombre), i = std::to_string(id);
    return "<w:p><w:r><w:drawing>"
           "<wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" relativeHeight=\"1\" "
           "behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
           "<wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
           "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
           "<wp:extent cx=\"2286000\" cy=\"1524000\"/><wp:wrapSquare wrapText=\"bothSides\"/>"
           "<wp:docPr id=\"" + i + "\" name=\"" + n + "\"/>"
           "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
           "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:nvPicPr><pic:cNvPr id=\"" + i + "\" name=\"" + n + "\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2286000\" cy=\"1524000\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
           "</wp:anchor></w:drawing></w:r></w:p>";
}

void PonImagen(texto::Document& d) {
    opc::Paquete& p = d.Paquete();
    const std::string parte = xml::ParteLibre(p, "/word/media/image", ".png");
    p.PonerBytes(parte, escenarios::lamina::Png(240, 160, 0xDEEAF6, 0xBDD7EE, 0x2F5597));
    p.PonerTipoPorExtension("png", "image/png");
    std::string tipo(xml::kRel);
    tipo.append("image");
    const std::string id = xml::Relacionar(p, d.ParteDocumento(), tipo, parte);
    for (pugi::xpath_node n : d.Cuerpo().select_nodes(".//a:blip[@r:embed='']"))
        n.node().attribute("r:embed").set_value(id.c_str());
    d.MarcarCambiado();
}

void PonAjustes(texto::Document& d) {
    opc::Paquete& p = d.Paquete();
    if (xml::ParteRelacionada(p, d.ParteDocumento(), "settings")) return;
    const std::string parte = xml::ParteLibre(p, "/word/settings", ".xml");
    p.PonerBytes(parte, "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                        "<w:defaultTabStop w:val=\"708\"/></w:settings>");
    p.PonerTipoDeContenido(parte, "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
    std::string tipo(xml::kRel);
    tipo.append("settings");
    xml::Relacionar(p, d.ParteDocumento(), tipo, parte);
    d.MarcarCambiado();
}

std::string Documento(std::string_view cuerpo, const std::function<void(texto::Document&)>& ajusta, bool plantilla) {
    texto::Application app;
    texto::Document& d = app.Documents().Add();
    pugi::xml_node body = d.Cuerpo();
    pugi::xml_document nuevo;
    opc::ParsearXmlSeguro(nuevo,
                          "<w:body xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                              std::string(cuerpo) + "</w:body>",
                          "escenario");
    pugi::xml_node sect = body.child("w:sectPr");
    for (pugi::xml_node n : body.children())
        if (n != sect) body.remove_child(n);
    for (pugi::xml_node n : nuevo.document_element().children()) {
        if (sect) body.insert_copy_before(n, sect);
        else body.append_copy(n);
    }
    d.MarcarCambiado();
    if (ajusta) ajusta(d);
    const archivos::CarpetaPrivada dir("tervoxa-escenario-texto");
    const fs::path ruta = dir.Ruta() / (plantilla ? "plantilla.dotx" : "documento.docx");
    d.SaveAs(ruta, plantilla ? texto::wdFormatXMLTemplate : texto::wdFormatXMLDocument);
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

std::string Libro(const std::function<void(hoja::Workbook&)>& llena) {
    hoja::Application app;
    app.SheetsInNewWorkbook = 1;
    hoja::Workbook& l = app.Workbooks().Add();
    llena(l);
    const archivos::CarpetaPrivada dir("tervoxa-escenario-texto");
    const fs::path ruta = dir.Ruta() / "libro.xlsx";
    l.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

}  // namespace tervoxa::escenarios_texto
