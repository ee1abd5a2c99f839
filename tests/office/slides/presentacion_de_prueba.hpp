/*
 * Builds presentation packages in memory from plain strings, so that a test can state the exact
 * XML it wants read. PresentacionBytes does the main work: it turns a PresentacionAMano into a
 * list of part names and texts, and ZipCrudo packs that list. Marcador and Forma produce the shape
 * fragments that go into a slide's `formas`, while Xml and Rels wrap parts and relationship lists.
 * Nothing is escaped on the way, so text passed in must already be valid XML. ConOtroPatron works
 * the other way round: it reopens finished bytes through opc::Paquete and adds a second master to
 * them.
 */
#pragma once
// Presentations written by hand as an editor writes them: one master with a
// theme, five layouts (title, title and content, two contents, title only,
// blank), the slides given as the XML inside their shape trees, and a part
// no view knows about.
#include <string>
#include <utility>
#include <vector>

#include "office/opc/paquete.hpp"
#include "office/opc/zip_de_prueba.hpp"

namespace tervoxa::prueba {

// Xml declares these three prefixes on every root it writes, so the fragments in slides, layouts
// and the master use a:, r: and p: without declaring them. Tema does not go through Xml and
// declares a: itself.
inline constexpr const char* kNsDiapo =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

// Tests fill this as an aggregate, {formas, diseno, {}}, so the order of the fields matters.
struct DiapoAMano {
    std::string formas;     // inside <p:spTree>, after its group properties
    // The number goes straight into the name of the slide's layout part: 3 links the slide to
    // slideLayout3.xml. Only 1 to 5 are written.
    int diseno = 2;         // 1 title, 2 title and content, 3 two contents, 4 title only, 5 blank
    // When not empty it takes the place of the default <p:clrMapOvr> instead of joining it, so a
    // slide that also wants the master's colour map must include that element here.
    std::string extra;      // after <p:cSld> (a colour map override ...)
};

// Each field is pasted as it stands into one part, which lets a test change a single piece of XML
// and keep the rest at working defaults.
struct PresentacionAMano {
    // One slide without shapes on layout 2 by default. An empty vector is allowed and gives a
    // presentation with no slide list at all.
    std::vector<DiapoAMano> diapositivas{DiapoAMano{}};
    // In EMU, 12700 to the point: 9144000 by 6858000 is 720 by 540 points. The whole element is
    // replaced, not just its attributes.
    std::string tamano = "<p:sldSz cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"/>";
    // Font sizes are in hundredths of a point, so 1800 is 18 points. "+mn-lt" is not a font name
    // but a reference to the theme's minor Latin font, Calibri in Tema.
    std::string textoPorDefecto =
        "<a:defPPr><a:defRPr lang=\"es-ES\"/></a:defPPr>"
        "<a:lvl1pPr><a:defRPr sz=\"1800\"><a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill>"
        "<a:latin typeface=\"+mn-lt\"/></a:defRPr></a:lvl1pPr>";
    // Inside the master's <p:txStyles>.
    std::string estilosDelPatron =
        "<p:titleStyle><a:lvl1pPr algn=\"ctr\"><a:defRPr sz=\"4400\"><a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill>"
        "<a:latin typeface=\"+mj-lt\"/></a:defRPr></a:lvl1pPr></p:titleStyle>"
        "<p:bodyStyle><a:lvl1pPr marL=\"342900\" indent=\"-342900\"><a:buFont typeface=\"Arial\"/><a:buChar char=\"•\"/>"
        "<a:defRPr sz=\"3200\"><a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill><a:latin typeface=\"+mn-lt\"/></a:defRPr></a:lvl1pPr>"
        "<a:lvl2pPr marL=\"742950\" indent=\"-285750\"><a:buFont typeface=\"Arial\"/><a:buChar char=\"–\"/>"
        "<a:defRPr sz=\"2800\"/></a:lvl2pPr></p:bodyStyle>"
        "<p:otherStyle><a:lvl1pPr><a:defRPr sz=\"1800\"/></a:lvl1pPr></p:otherStyle>";
    std::string nombreDelTema = "Oficina";
    // Translates the names used in shapes and styles into theme colours: a tx1 in the text styles
    // leads to dk1, which Tema defines as the window text colour, last known as 000000.
    std::string mapaDeColores =
        "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
        "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" folHlink=\"folHlink\"/>";
    std::string plantilla = "Oficina";  // docProps/app.xml Template
};

// `raiz` may carry attributes after the element name, and the namespaces are added behind them.
// `contenido` is pasted in unescaped.
inline std::string Xml(std::string_view raiz, std::string_view contenido) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><";
    s.append(raiz).append(" ").append(kNsDiapo).append(">").append(contenido).append("</");
    // The closing tag takes only the name: "p:sldLayout type=..." closes as "p:sldLayout". Without
    // a space `fin` is npos and substr keeps the whole string, as for "p:sld".
    auto fin = raiz.find(' ');
    s.append(raiz.substr(0, fin)).append(">");
    return s;
}

// Ids follow the position in the list, from rId1 on. Callers that write r:id values in the XML
// must therefore count in the same order in which they fill `rels`.
inline std::string Rels(const std::vector<std::pair<std::string, std::string>>& rels) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    int i = 1;
    for (auto& [tipo, destino] : rels) {
        s.append("<Relationship Id=\"rId").append(std::to_string(i++)).append("\" Type=\"");
        // A short type such as "slide" gets the office prefix, while one that already holds "://"
        // is kept as a full URI.
        if (tipo.find("://") == std::string::npos)
            s.append("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
        s.append(tipo).append("\" Target=\"").append(destino).append("\"/>");
    }
    return s + "</Relationships>";
}

// A placeholder <p:sp>: `ph` the attributes of <p:ph>, `xfrm` EMU values
// ("x y cx cy", empty for none), `cuerpo` the paragraphs.
inline std::string Marcador(int id, std::string_view nombre, std::string_view ph, std::string_view xfrm = {},
                            std::string_view cuerpo = "<a:p><a:endParaRPr lang=\"es-ES\"/></a:p>",
                            std::string_view bodyPr = "<a:bodyPr/>", std::string_view lstStyle = "<a:lstStyle/>") {
    std::string s = "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"";
    s.append(nombre).append("\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph ").append(ph);
    s.append("/></p:nvPr></p:nvSpPr><p:spPr>");
    // Without `xfrm` the <p:spPr> stays empty, and the placeholder takes its position from the
    // matching one on the layout or the master.
    if (!xfrm.empty()) {
        std::string v(xfrm);
        // The four numbers must be parted by single spaces, with none at either end. For "457200
        // 274638 8229600 1143000" the spaces are at 6, 13 and 21, giving x 457200, y 274638, cx
        // 8229600 and cy 1143000.
        auto a = v.find(' '), b = v.find(' ', a + 1), c = v.find(' ', b + 1);
        s.append("<a:xfrm><a:off x=\"").append(v.substr(0, a)).append("\" y=\"").append(v.substr(a + 1, b - a - 1));
        s.append("\"/><a:ext cx=\"").append(v.substr(b + 1, c - b - 1)).append("\" cy=\"").append(v.substr(c + 1));
        s.append("\"/></a:xfrm>");
    }
    s.append("</p:spPr><p:txBody>").append(bodyPr).append(lstStyle).append(cuerpo).append("</p:txBody></p:sp>");
    return s;
}

// A shape that is not a placeholder: `spPr` inside <p:spPr>, then the
// optional <p:style> and the body (<p:txBody> contents).
inline std::string Forma(int id, std::string_view nombre, std::string_view spPr, std::string_view estilo = {},
                         std::string_view cuerpo = "<a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang=\"es-ES\"/></a:p>",
                         std::string_view cNvSpPr = "<p:cNvSpPr/>") {
    // The empty <p:nvPr/> is what makes this an ordinary shape, as it has no <p:ph>. `estilo` must
    // be a whole <p:style> element, since the schema places it between the properties and the text
    // body, and `cNvSpPr` replaces its element whole, for instance to mark a text box.
    std::string s = "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"";
    s.append(nombre).append("\"/>").append(cNvSpPr).append("<p:nvPr/></p:nvSpPr><p:spPr>").append(spPr);
    s.append("</p:spPr>").append(estilo).append("<p:txBody>").append(cuerpo).append("</p:txBody></p:sp>");
    return s;
}

// A shape tree must open with these group properties. They use id 1, which is why the shapes
// written here start at 2.
inline const char* kGrupo =
    "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>";

// `nombre` becomes the theme's name attribute, which the tests read back as the name of the
// design.
inline std::string Tema(std::string_view nombre) {
    std::string s = "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"";
    // phClr stands for the colour given by the style reference that picks an entry, and references
    // count from 1: a line reference with idx 2 takes the 25400 EMU line, 2 points wide, in its
    // own colour. Changing the order of these lists therefore changes what shapes with a <p:style>
    // look like.
    s.append(nombre).append("\"><a:themeElements><a:clrScheme name=\"Oficina\">"
        "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1><a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"
        "<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"
        "<a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1><a:accent2><a:srgbClr val=\"FF0000\"/></a:accent2>"
        "<a:accent3><a:srgbClr val=\"9BBB59\"/></a:accent3><a:accent4><a:srgbClr val=\"8064A2\"/></a:accent4>"
        "<a:accent5><a:srgbClr val=\"4BACC6\"/></a:accent5><a:accent6><a:srgbClr val=\"F79646\"/></a:accent6>"
        "<a:hlink><a:srgbClr val=\"0000FF\"/></a:hlink><a:folHlink><a:srgbClr val=\"800080\"/></a:folHlink></a:clrScheme>"
        "<a:fontScheme name=\"Oficina\"><a:majorFont><a:latin typeface=\"Cambria\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont>"
        "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont></a:fontScheme>"
        "<a:fmtScheme name=\"Oficina\"><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
        "<a:gradFill><a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"phClr\"/></a:gs><a:gs pos=\"100000\"><a:srgbClr val=\"00FF00\"/></a:gs></a:gsLst></a:gradFill>"
        "<a:pattFill prst=\"pct5\"><a:fgClr><a:schemeClr val=\"phClr\"/></a:fgClr><a:bgClr><a:srgbClr val=\"FFFFFF\"/></a:bgClr></a:pattFill></a:fillStyleLst>"
        "<a:lnStyleLst><a:ln w=\"9525\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
        "<a:ln w=\"25400\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:prstDash val=\"solid\"/></a:ln>"
        "<a:ln w=\"38100\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln></a:lnStyleLst>"
        "<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>"
        "<a:bgFillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>"
        "</a:themeElements></a:theme>");
    return s;
}

// Slides and layouts are numbered from 1 in three places that must agree: the content types, the
// relationships and the part names. The parts are gathered in `partes` and zipped only at the end.
inline std::string PresentacionBytes(const PresentacionAMano& d) {
    const std::string ct = "application/vnd.openxmlformats-officedocument.presentationml.";
    std::string tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    // Parts without an override fall under the Default for "xml" and count as plain
    // application/xml, so every part with a meaning of its own needs one. The lambda appends to
    // `tipos`, hence its calls come before the closing </Types>.
    auto override_ = [&](const std::string& parte, const std::string& tipo) {
        tipos.append("<Override PartName=\"").append(parte).append("\" ContentType=\"").append(tipo).append("\"/>");
    };
    override_("/ppt/presentation.xml", ct + "presentation.main+xml");
    override_("/ppt/slideMasters/slideMaster1.xml", ct + "slideMaster+xml");
    override_("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
    override_("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    for (int i = 1; i <= 5; ++i) override_("/ppt/slideLayouts/slideLayout" + std::to_string(i) + ".xml", ct + "slideLayout+xml");
    for (std::size_t i = 1; i <= d.diapositivas.size(); ++i) override_("/ppt/slides/slide" + std::to_string(i) + ".xml", ct + "slide+xml");
    tipos += "</Types>";

    std::vector<std::pair<std::string, std::string>> partes;
    // `tipos` is copied here, so an override added further down would not reach the package.
    partes.emplace_back("[Content_Types].xml", tipos);
    // The main part is found through this relationship and not by its path.
    partes.emplace_back("_rels/.rels", Rels({{"officeDocument", "ppt/presentation.xml"},
                                             {"extended-properties", "docProps/app.xml"}}));
    partes.emplace_back("docProps/app.xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Properties xmlns=\"http://schemas.openxmlformats.org/"
                        "officeDocument/2006/extended-properties\"><Template>" + d.plantilla + "</Template></Properties>");
    // The presentation: master rId1, theme rId2, slides rId3...
    std::vector<std::pair<std::string, std::string>> relsPres{{"slideMaster", "slideMasters/slideMaster1.xml"},
                                                              {"theme", "theme/theme1.xml"}};
    // Master and layout ids share one range that starts at 2147483648. The master takes the first
    // value and its layouts the five that follow.
    std::string pres = "<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>";
    // With no slides the list is left out rather than written empty.
    if (!d.diapositivas.empty()) pres += "<p:sldIdLst>";
    for (std::size_t i = 1; i <= d.diapositivas.size(); ++i) {
        relsPres.emplace_back("slide", "slides/slide" + std::to_string(i) + ".xml");
        // Slide ids start at 256, the lowest the format allows. The relationship number is shifted
        // by two because the master and the theme hold rId1 and rId2: slide 1 gets id 256 and
        // rId3, slide 2 gets 257 and rId4.
        pres.append("<p:sldId id=\"").append(std::to_string(255 + i)).append("\" r:id=\"rId");
        pres.append(std::to_string(i + 2)).append("\"/>");
    }
    if (!d.diapositivas.empty()) pres += "</p:sldIdLst>";
    // The schema fixes this order: masters, slides, slide size, notes size, default text style.
    pres.append(d.tamano).append("<p:notesSz cx=\"6858000\" cy=\"9144000\"/><p:defaultTextStyle>");
    pres.append(d.textoPorDefecto).append("</p:defaultTextStyle>");
    partes.emplace_back("ppt/presentation.xml", Xml("p:presentation", pres));
    partes.emplace_back("ppt/_rels/presentation.xml.rels", Rels(relsPres));
    partes.emplace_back("ppt/theme/theme1.xml", Tema(d.nombreDelTema));

    // Background references count from 1001, so this one picks the first entry of the theme's
    // background fills, a solid fill, and colours it with bg1.
    std::string master = "<p:cSld><p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg><p:spTree>";
    // These positions are the last stop for layout and slide placeholders that write no <a:xfrm>.
    // The title, for example, lies 36 points from the left and is 648 wide and 90 high. The footer
    // holds text of its own, which tells it apart from an empty one.
    master.append(kGrupo)
        .append(Marcador(2, "Título 1", "type=\"title\"", "457200 274638 8229600 1143000"))
        .append(Marcador(3, "Texto 2", "type=\"body\" idx=\"1\"", "457200 1600200 8229600 4525963", "<a:p/>",
                         "<a:bodyPr anchor=\"t\"/>"))
        .append(Marcador(4, "Fecha 3", "type=\"dt\" sz=\"half\" idx=\"2\"", "457200 6356350 2133600 365125"))
        .append(Marcador(5, "Pie de página 4", "type=\"ftr\" sz=\"quarter\" idx=\"3\"", "3124200 6356350 2895600 365125",
                         "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Pie del patrón</a:t></a:r></a:p>"))
        .append(Marcador(6, "Número 5", "type=\"sldNum\" sz=\"quarter\" idx=\"4\"", "6553200 6356350 2133600 365125"))
        .append("</p:spTree></p:cSld>")
        .append(d.mapaDeColores)
        .append("<p:sldLayoutIdLst>");
    // The five layouts are added first and take rId1 to rId5, matching the r:id values written in
    // the loop. The theme comes after them as rId6, and putting it earlier would shift every
    // layout.
    std::vector<std::pair<std::string, std::string>> relsMaster;
    for (int i = 1; i <= 5; ++i) {
        relsMaster.emplace_back("slideLayout", "../slideLayouts/slideLayout" + std::to_string(i) + ".xml");
        // Gives 2147483649 to 2147483653, right after the master's own id. The LL keeps the sum in
        // 64 bits, as these values do not fit a signed 32-bit int.
        master.append("<p:sldLayoutId id=\"").append(std::to_string(2147483648LL + i)).append("\" r:id=\"rId");
        master.append(std::to_string(i)).append("\"/>");
    }
    master.append("</p:sldLayoutIdLst><p:txStyles>").append(d.estilosDelPatron).append("</p:txStyles>");
    relsMaster.emplace_back("theme", "../theme/theme1.xml");
    partes.emplace_back("ppt/slideMasters/slideMaster1.xml", Xml("p:sldMaster", master));
    partes.emplace_back("ppt/slideMasters/_rels/slideMaster1.xml.rels", Rels(relsMaster));

    // `tipo` becomes the type attribute of <p:sldLayout>, `nombre` the name on its <p:cSld>.
    struct Diseno {
        const char* tipo;
        const char* nombre;
        std::string formas;
    };
    // The position in this array plus one is the number that DiapoAMano::diseno refers to, so
    // entries cannot be reordered freely, and the loops up to 5 here and in the content types rely
    // on there being five. The two content boxes of "twoObj" fill the width of the master's body:
    // the left one ends at 4495800, the right one starts at 4648200, 12 points further, and ends
    // at 8686800.
    const Diseno disenos[] = {
        {"title", "Diapositiva de título",
         Marcador(2, "Título 1", "type=\"ctrTitle\"", "685800 2130425 7772400 1470025") +
             Marcador(3, "Subtítulo 2", "type=\"subTitle\" idx=\"1\"", "1371600 3886200 6400800 1752600") +
             Marcador(4, "Pie de página 3", "type=\"ftr\" sz=\"quarter\" idx=\"11\"")},
        {"obj", "Título y objetos",
         Marcador(2, "Título 1", "type=\"title\"") + Marcador(3, "Marcador de contenido 2", "idx=\"1\"")},
        {"twoObj", "Dos objetos",
         Marcador(2, "Título 1", "type=\"title\"") +
             Marcador(3, "Contenido 2", "sz=\"half\" idx=\"1\"", "457200 1600200 4038600 4525963") +
             Marcador(4, "Contenido 3", "sz=\"half\" idx=\"2\"", "4648200 1600200 4038600 4525963")},
        {"titleOnly", "Solo el título", Marcador(2, "Título 1", "type=\"title\"")},
        {"blank", "En blanco", ""},
    };
    for (int i = 1; i <= 5; ++i) {
        auto& dis = disenos[i - 1];
        std::string l = "<p:cSld name=\"";
        l.append(dis.nombre).append("\"><p:spTree>").append(kGrupo).append(dis.formas);
        l.append("</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>");
        auto n = std::to_string(i);
        // The attributes travel inside `raiz`, and Xml drops them again for the closing tag.
        partes.emplace_back("ppt/slideLayouts/slideLayout" + n + ".xml",
                            Xml(std::string("p:sldLayout type=\"") + dis.tipo + "\" preserve=\"1\"", l));
        partes.emplace_back("ppt/slideLayouts/_rels/slideLayout" + n + ".xml.rels",
                            Rels({{"slideMaster", "../slideMasters/slideMaster1.xml"}}));
    }
    for (std::size_t i = 1; i <= d.diapositivas.size(); ++i) {
        auto& s = d.diapositivas[i - 1];
        std::string x = "<p:cSld><p:spTree>";
        x.append(kGrupo).append(s.formas).append("</p:spTree></p:cSld>");
        x.append(s.extra.empty() ? "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>" : s.extra);
        auto n = std::to_string(i);
        partes.emplace_back("ppt/slides/slide" + n + ".xml", Xml("p:sld", x));
        // The layout a slide uses is recorded only in this relationship. Nothing in the slide's
        // own XML names it.
        partes.emplace_back("ppt/slides/_rels/slide" + n + ".xml.rels",
                            Rels({{"slideLayout", "../slideLayouts/slideLayout" + std::to_string(s.diseno) + ".xml"}}));
    }
    // No relationship points to this part and it has no override. The round trip test compares its
    // bytes exactly, so a change to this text has to be made there too.
    partes.emplace_back("custom/desconocido.xml", "<raro xmlns=\"urn:tervoxa:raro\">sin tocar</raro>");
    return ZipCrudo(partes);
}

// The presentation with one more master: a copy of the first with its own
// theme named `tema` and copies of the first master's layouts `disenos`
// (1-5), numbered after the layouts already there.
inline std::string ConOtroPatron(const std::string& bytes, const std::string& tema, const std::vector<int>& disenos) {
    // Expects a package laid out as PresentacionBytes writes it, with theme1, slideMaster1 and the
    // layouts asked for under their usual names.
    auto p = opc::Paquete::DesdeMemoria(bytes);
    const std::string ct = "application/vnd.openxmlformats-officedocument.presentationml.";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Copies the XML body only. Relationships live in separate parts, so those of each copy are
    // added one by one below.
    auto copia = [&](const std::string& de, const std::string& a, const std::string& tipo) {
        opc::ParsearXmlSeguro(p.NuevaXml(a, tipo), p.Bytes(de), a);
    };
    // Looks for the first free number, so the function can be applied again to its own result. On
    // the bytes of PresentacionBytes it gives n = 2 for the master and l = 6 for the first layout.
    // The new theme shares the master's number.
    int n = 1;
    while (p.Existe("/ppt/slideMasters/slideMaster" + std::to_string(n) + ".xml")) ++n;
    int l = 1;
    while (p.Existe("/ppt/slideLayouts/slideLayout" + std::to_string(l) + ".xml")) ++l;
    const std::string patron = "slideMaster" + std::to_string(n) + ".xml", temaParte = "theme" + std::to_string(n) + ".xml";
    copia("/ppt/theme/theme1.xml", "/ppt/theme/" + temaParte, "application/vnd.openxmlformats-officedocument.theme+xml");
    p.Xml("/ppt/theme/" + temaParte).document_element().attribute("name").set_value(tema.c_str());
    copia("/ppt/slideMasters/slideMaster1.xml", "/ppt/slideMasters/" + patron, ct + "slideMaster+xml");
    // The copied master still lists the layouts of the first one, with relationship ids that
    // belong to that other part. The list is emptied and filled again with the copies.
    auto lista = p.Xml("/ppt/slideMasters/" + patron).document_element().child("p:sldLayoutIdLst");
    while (lista.first_child()) lista.remove_child(lista.first_child());
    // Each master gets a block of 100 ids, clear of those already used. With n = 2 and two
    // layouts, the layouts get 2147483849 and 2147483850, and the master itself takes the next
    // one, 2147483851.
    long long id = 2147483648LL + 100 * n;
    for (int d : disenos) {
        auto nombre = "slideLayout" + std::to_string(l++) + ".xml";
        copia("/ppt/slideLayouts/slideLayout" + std::to_string(d) + ".xml", "/ppt/slideLayouts/" + nombre, ct + "slideLayout+xml");
        // The link is needed both ways: the master lists the layout through `rid`, and the layout
        // points back to its master.
        auto rid = p.AgregarRelacion("/ppt/slideMasters/" + patron, rel + "slideLayout", "../slideLayouts/" + nombre);
        auto e = lista.append_child("p:sldLayoutId");
        e.append_attribute("id") = ++id;
        e.append_attribute("r:id") = rid.c_str();
        p.AgregarRelacion("/ppt/slideLayouts/" + nombre, rel + "slideMaster", "../slideMasters/" + patron);
    }
    p.AgregarRelacion("/ppt/slideMasters/" + patron, rel + "theme", "../theme/" + temaParte);
    auto rid = p.AgregarRelacion("/ppt/presentation.xml", rel + "slideMaster", "slideMasters/" + patron);
    // Appended at the end, so the first master keeps its place as the first design.
    auto e = p.Xml("/ppt/presentation.xml").document_element().child("p:sldMasterIdLst").append_child("p:sldMasterId");
    e.append_attribute("id") = ++id;
    e.append_attribute("r:id") = rid.c_str();
    return p.AMemoria();
}

// A presentation of one slide holding `formas` on layout `diseno`.
inline std::string UnaDiapositiva(std::string formas, int diseno = 2) {
    // The empty third field leaves the slide on the master's colour map. The size, theme and
    // styles keep their defaults.
    PresentacionAMano d;
    d.diapositivas = {DiapoAMano{std::move(formas), diseno, {}}};
    return PresentacionBytes(d);
}

}  // namespace tervoxa::prueba
