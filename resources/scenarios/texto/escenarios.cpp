/*
 * Produces the bytes of OOXML files for scenarios and registers their builders as resources. Some
 * helpers return WordprocessingML fragments that a builder joins into the body text; others edit
 * an open document, its package parts and its relationships. Documento ties them together: it puts
 * the fragments in a new document, runs the caller's adjustments on it, saves it in a temporary
 * folder and reads the file back. Libro follows the same path for workbooks. A picture paragraph
 * must be in the body before PonImagen runs, so that call belongs in the adjustments.
 */
#include "scenarios/texto/escenarios.hpp"

#include <algorithm>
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

// The builder gets an empty string to fill, so what it leaves there is the whole file.
std::string Construye(const Escenario& e) {
    std::string bytes;
    e.construye(bytes);
    return bytes;
}

void RegistraComoRecursos() {
    // The flag is shared by all threads: concurrent callers wait for the first one to finish. If
    // registration throws, the flag stays unset and a later call tries again.
    static std::once_flag una;
    std::call_once(una, [] { escenarios_comun::RegistraComoRecursos(Todos(), &Construye); });
}

namespace {
// A paragraph of plain text with a style when one is given, under the
// bookmark `marcador` (id `id`) when one is given.
std::string ParrafoXml(std::string_view texto, std::string_view estilo, std::string_view marcador, int id) {
    // Going through pugixml instead of joining strings escapes characters such as & and < in the
    // text, style and bookmark names.
    pugi::xml_document doc;
    pugi::xml_node p = doc.append_child("w:p");
    // The schema wants w:pPr as the first child of w:p, so the style goes in before the bookmark
    // and the run. The std::string copy supplies the terminating null that a string_view does not
    // promise.
    if (!estilo.empty())
        p.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val") = std::string(estilo).c_str();
    if (!marcador.empty()) {
        pugi::xml_node m = p.append_child("w:bookmarkStart");
        m.append_attribute("w:id") = id;
        m.append_attribute("w:name") = std::string(marcador).c_str();
    }
    // Without text there is no run: the paragraph stays empty, and the bookmark marks, if any,
    // stand side by side.
    if (!texto.empty()) {
        pugi::xml_node t = p.append_child("w:r").append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(std::string(texto).c_str());
    }
    // Added after the run so that the bookmark encloses the text; start and end are paired by the
    // same id.
    if (!marcador.empty()) p.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
    std::ostringstream s;
    // Raw output adds no indentation or line breaks, and the declaration is left out because the
    // result is embedded in a larger body. The w: prefix is bound only there, by the wrapper in
    // Documento.
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}
}  // namespace

// With no bookmark name the id 0 is never written.
std::string Parrafo(std::string_view texto, std::string_view estilo) { return ParrafoXml(texto, estilo, {}, 0); }

std::string ParrafoMarcado(std::string_view texto, std::string_view marcador, int id, std::string_view estilo) {
    return ParrafoXml(texto, estilo, marcador, id);
}

// The sides are written in the order the schema sets for w:tblBorders. w:sz counts eighths of a
// point, so the default 4 draws a half-point line.
std::string BordesDeTabla(int ancho, std::string_view color) {
    std::string b = "<w:tblBorders>";
    for (const char* lado : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        b.append("<w:").append(lado).append(" w:val=\"single\" w:sz=\"").append(std::to_string(ancho));
        b.append("\" w:space=\"0\" w:color=\"").append(color).append("\"/>");
    }
    return b + "</w:tblBorders>";
}

// The document must already have a styles part, and no search is made for an existing style with
// this id: callers check both first, as EstilosBasicos does. Further properties are appended after
// w:basedOn in schema order: w:next, w:qFormat, w:pPr, w:rPr.
pugi::xml_node EstiloDeParrafo(texto::Document& d, std::string_view id, std::string_view nombre,
                               std::string_view basadoEn) {
    const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
    pugi::xml_node s = d.Paquete().Xml(*parte).document_element().append_child("w:style");
    s.append_attribute("w:type") = "paragraph";
    s.append_attribute("w:styleId") = std::string(id).c_str();
    s.append_child("w:name").append_attribute("w:val") = std::string(nombre).c_str();
    s.append_child("w:basedOn").append_attribute("w:val") = std::string(basadoEn).c_str();
    d.MarcarCambiado();
    return s;
}

void EstilosBasicos(texto::Document& d) {
    const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
    if (!parte) return;
    pugi::xml_node estilos = d.Paquete().Xml(*parte).document_element();
    const auto estilo = [&](const char* id, const char* nombre, int nivel, int tamano) {
        // A style already present under this id is left as it is, so calling again adds no
        // duplicates.
        for (pugi::xml_node s : estilos.children("w:style"))
            if (std::string_view(s.attribute("w:styleId").value()) == id) return;
        pugi::xml_node s = EstiloDeParrafo(d, id, nombre);
        s.append_child("w:next").append_attribute("w:val") = "Normal";
        s.append_child("w:qFormat");
        pugi::xml_node ppr = s.append_child("w:pPr");
        ppr.append_child("w:keepNext");
        // Outline levels count from 0, so heading 1 has level 0. w:sz below is in half-points: 32
        // gives 16 pt and 26 gives 13 pt.
        ppr.append_child("w:outlineLvl").append_attribute("w:val") = nivel;
        pugi::xml_node rpr = s.append_child("w:rPr");
        rpr.append_child("w:b");
        rpr.append_child("w:sz").append_attribute("w:val") = tamano;
    };
    estilo("Ttulo1", "heading 1", 0, 32);
    estilo("Ttulo2", "heading 2", 1, 26);
    d.MarcarCambiado();
}

// Changes only the elements and attributes the defaults already have: pugixml returns a null
// handle for a missing one and ignores writes to it. Sizes are stored in half-points, so 11 points
// become 22.
void Predeterminados(texto::Document& d, std::string_view fuente, int puntos) {
    const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
    if (!parte) return;
    pugi::xml_node defecto = d.Paquete().Xml(*parte).document_element().child("w:docDefaults");
    pugi::xml_node rpr = defecto.child("w:rPrDefault").child("w:rPr");
    const std::string nombre(fuente);
    for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) rpr.child("w:rFonts").attribute(a).set_value(nombre.c_str());
    for (const char* t : {"w:sz", "w:szCs"}) rpr.child(t).attribute("w:val") = puntos * 2;
    pugi::xml_node espacio = defecto.child("w:pPrDefault").child("w:pPr").child("w:spacing");
    // With the "auto" rule the value counts 240ths of a line, so 240 is single spacing.
    espacio.attribute("w:line").set_value("240");
    espacio.attribute("w:lineRule").set_value("auto");
    d.MarcarCambiado();
}

// An existing part is found by its relationship, whatever its path, and then the last three
// arguments go unused. Callers that change the returned root mark the document as changed
// themselves.
pugi::xml_node ParteDelDocumento(texto::Document& d, std::string_view relacion, std::string_view parte,
                                 std::string_view tipo, std::string_view xmlVacio) {
    opc::Paquete& p = d.Paquete();
    if (const auto hay = xml::ParteRelacionada(p, d.ParteDocumento(), relacion))
        return p.Xml(*hay).document_element();
    opc::ParsearXmlSeguro(p.NuevaXml(parte, tipo), xmlVacio, parte);
    std::string tipoRelacion(xml::kRel);
    tipoRelacion.append(relacion);
    // This relationship is what lets the next call find the part instead of creating it again.
    xml::Relacionar(p, d.ParteDocumento(), tipoRelacion, parte);
    return p.Xml(parte).document_element();
}

std::string NuevoComentario(texto::Document& d, std::string_view texto) {
    pugi::xml_node comentarios = ParteDelDocumento(
        d, "comments", "/word/comments.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml",
        "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>");
    long id = 0;
    // One above the highest id in use, so gaps are not refilled: ids 0 and 3 give 4, and an empty
    // part gives 0. The 1L makes both arguments long, as std::max requires.
    for (pugi::xml_node c : comentarios.children("w:comment")) id = std::max(id, c.attribute("w:id").as_int() + 1L);
    const std::string ids = std::to_string(id);
    pugi::xml_node c = comentarios.append_child("w:comment");
    c.append_attribute("w:id") = ids.c_str();
    c.append_attribute("w:author") = "Revisor";
    c.append_attribute("w:initials") = "R";
    pugi::xml_node cp = c.append_child("w:p");
    cp.append_child("w:r").append_child("w:annotationRef");
    pugi::xml_node t = cp.append_child("w:r").append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(std::string(texto).c_str());
    d.MarcarCambiado();
    return ids;
}

// The comment's text goes into its own part first, because the three marks placed in the paragraph
// all need the id it receives.
void Comenta(texto::Document& d, pugi::xml_node p, std::string_view texto) {
    const std::string ids = NuevoComentario(d, texto);
    pugi::xml_node ppr = p.child("w:pPr");
    // The range opens right after w:pPr, which must stay the first child, or at the very start
    // when there is none.
    pugi::xml_node inicio = ppr ? p.insert_child_after("w:commentRangeStart", ppr) : p.prepend_child("w:commentRangeStart");
    inicio.append_attribute("w:id") = ids.c_str();
    // Appended at the end so the range covers all existing runs; the run with the reference
    // follows outside the range.
    p.append_child("w:commentRangeEnd").append_attribute("w:id") = ids.c_str();
    p.append_child("w:r").append_child("w:commentReference").append_attribute("w:id") = ids.c_str();
    d.MarcarCambiado();
}

void PieDePagina(texto::Document& d, std::string_view cuerpo) {
    opc::Paquete& paquete = d.Paquete();
    const std::string parte = xml::ParteLibre(paquete, "/word/footer", ".xml");
    std::string xmlPie = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    // A footer needs at least one block element, hence the empty paragraph.
    xmlPie.append(cuerpo.empty() ? std::string_view("<w:p/>") : cuerpo).append("</w:ftr>");
    paquete.PonerBytes(parte, std::move(xmlPie));
    paquete.PonerTipoDeContenido(parte,
                                 "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    std::string tipo(xml::kRel);
    tipo.append("footer");
    const std::string id = xml::Relacionar(paquete, d.ParteDocumento(), tipo, parte);
    pugi::xml_node sect = d.Cuerpo().child("w:sectPr");
    if (!sect) sect = d.Cuerpo().append_child("w:sectPr");
    // Header and footer references come before the other section properties in the schema, so this
    // one is prepended.
    pugi::xml_node ref = sect.prepend_child("w:footerReference");
    ref.append_attribute("w:type") = "default";
    ref.append_attribute("r:id") = id.c_str();
    d.MarcarCambiado();
}

// Sizes are in EMU, 12700 to the point: 2286000 is 180 points and 1524000 is 120. wp:extent and
// a:ext must agree. The w: and r: prefixes are not declared here; the body that receives the
// paragraph binds them.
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
    // 240 by 160 pixels keeps the 3:2 proportion of the floating picture's frame, so it is not
    // distorted.
    p.PonerBytes(parte, escenarios::lamina::Png(240, 160, 0xDEEAF6, 0xBDD7EE, 0x2F5597));
    p.PonerTipoPorExtension("png", "image/png");
    std::string tipo(xml::kRel);
    tipo.append("image");
    const std::string id = xml::Relacionar(p, d.ParteDocumento(), tipo, parte);
    // The selected pictures all share one image part through the same relationship id.
    for (pugi::xpath_node n : d.Cuerpo().select_nodes(".//a:blip[@r:embed='']"))
        n.node().attribute("r:embed").set_value(id.c_str());
    d.MarcarCambiado();
}

void PonAjustes(texto::Document& d) {
    opc::Paquete& p = d.Paquete();
    // Existing settings are kept untouched.
    if (xml::ParteRelacionada(p, d.ParteDocumento(), "settings")) return;
    const std::string parte = xml::ParteLibre(p, "/word/settings", ".xml");
    // The tab stop is in twentieths of a point: 708 is 35.4 points.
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
    // The wrapper binds the w: and r: prefixes the fragments use; the joined text must be
    // well-formed inside it.
    opc::ParsearXmlSeguro(nuevo,
                          "<w:body xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                              std::string(cuerpo) + "</w:body>",
                          "escenario");
    pugi::xml_node sect = body.child("w:sectPr");
    for (pugi::xml_node n : body.children())
        if (n != sect) body.remove_child(n);
    // Nodes are copied because they belong to another pugixml document. Inserting each before the
    // section properties keeps their order and leaves w:sectPr last, as the schema requires.
    for (pugi::xml_node n : nuevo.document_element().children()) {
        if (sect) body.insert_copy_before(n, sect);
        else body.append_copy(n);
    }
    d.MarcarCambiado();
    // Runs once the body is complete, so the callback can find its paragraphs and pictures.
    if (ajusta) ajusta(d);
    const archivos::CarpetaPrivada dir("tervoxa-escenario-texto");
    const fs::path ruta = dir.Ruta() / (plantilla ? "plantilla.dotx" : "documento.docx");
    // The format must match the extension chosen above; both follow plantilla.
    d.SaveAs(ruta, plantilla ? texto::wdFormatXMLTemplate : texto::wdFormatXMLDocument);
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

std::string Libro(const std::function<void(hoja::Workbook&)>& llena) {
    hoja::Application app;
    // Set before Add, since it governs the workbooks created afterwards.
    app.SheetsInNewWorkbook = 1;
    hoja::Workbook& l = app.Workbooks().Add();
    // Unlike ajusta in Documento, this callback is required: an empty std::function throws here.
    llena(l);
    const archivos::CarpetaPrivada dir("tervoxa-escenario-texto");
    const fs::path ruta = dir.Ruta() / "libro.xlsx";
    l.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

}  // namespace tervoxa::escenarios_texto
