// The program's new presentation, made as the host makes one: a 4:3 page,
// one master with its theme and five layouts, no slides.
#include "office/slides/en_blanco.hpp"

#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

namespace {

// Builds a whole blank presentation as XML strings and hands back either the package or its bytes.
// Small helpers each return a fragment (a placeholder, a shape tree, a theme) and PaqueteEnBlanco
// joins them into parts. It works from the leaves up: layouts, theme, master, then the
// presentation part. That order matters because AgregarRelacion returns the relationship id that
// the XML of the part above must quote, so the master can only be written once its layouts are
// related to it, and the presentation once the master is.
constexpr std::string_view kNs = kNsDePresentacion;
constexpr std::string_view kRel = xml::kRel;
// Ends in a dot so that a part's suffix completes it: adding "slideLayout+xml" gives the content
// type of a layout.
constexpr std::string_view kTipoPml = "application/vnd.openxmlformats-officedocument.presentationml.";

}  // namespace

// `ph` is pasted in as ready attribute text with its own quotes, such as type="title". The text
// body holds one empty paragraph because a <p:txBody> must have at least one <a:p>; its end
// properties carry only the language. The shape properties hold nothing but the box, so the look
// comes from the master's text styles.
std::string MarcadorEnXml(int id, std::string_view nombre, std::string_view ph, long x, long y, long cx, long cy) {
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + std::string(nombre) +
           "\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph " + std::string(ph) +
           "/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\"/><a:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
           "\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang=\"es-ES\"/></a:p>"
           "</p:txBody></p:sp>";
}

namespace {

// A part's <p:cSld> (named when `nombre` is given) with its shapes.
std::string Arbol(std::string_view formas, std::string_view nombre = {}) {
    // The layouts pass a name; the master passes none and gets a plain <p:cSld>. The tree's own
    // group takes id 1, which is why the placeholders of every part here count from 2.
    const std::string cSld = nombre.empty() ? "<p:cSld>" : "<p:cSld name=\"" + std::string(nombre) + "\">";
    return cSld + "<p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
           "<p:grpSpPr/>" +
           std::string(formas) + "</p:spTree></p:cSld>";
}

// Centred across the page: 457200 on the left plus 8229600 of width ends at 8686800, which leaves
// 457200 of the 9144000 on the right. It takes id 2, so shapes put beside it start at 3.
std::string Titulo() {
    return MarcadorEnXml(2, "Título 1", "type=\"title\"", 457200, 274638, 8229600, 1143000);
}
// Every body box shares one vertical band, from 1600200 to 6126163, below the title, which ends at
// 1417638. Callers choose only the column, through `x` and `cx`. The id must differ from the
// title's 2 and from any other body on the same part, and it also ends the shape's name.
std::string Cuerpo(int id, std::string_view ph, long x, long cx) {
    return MarcadorEnXml(id, "Marcador de contenido " + std::to_string(id), ph, x, 1600200, cx, 4525963);
}

// One name serves the theme and its three schemes. The twelve colours are joined in the order the
// schema fixes for <a:clrScheme>, so they can't be rearranged. The fill, line, effect and
// background lists hold three entries each, the least the format allows, and phClr in them stands
// for the colour of the shape that uses the entry.
std::string Tema(std::string_view nombre) {
    // color("dk1", "000000") gives an <a:dk1> element around an <a:srgbClr> with that value.
    const auto color = [](const char* n, const char* v) {
        return std::string("<a:") + n + "><a:srgbClr val=\"" + v + "\"/></a:" + n + ">";
    };
    return "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"" + std::string(nombre) +
           "\"><a:themeElements><a:clrScheme name=\"" + std::string(nombre) + "\">" + color("dk1", "000000") +
           color("lt1", "FFFFFF") + color("dk2", "1F497D") + color("lt2", "EEECE1") + color("accent1", "4F81BD") +
           color("accent2", "C0504D") + color("accent3", "9BBB59") + color("accent4", "8064A2") +
           color("accent5", "4BACC6") + color("accent6", "F79646") + color("hlink", "0000FF") +
           color("folHlink", "800080") + "</a:clrScheme><a:fontScheme name=\"" + std::string(nombre) +
           "\"><a:majorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont>"
           "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
           "</a:fontScheme><a:fmtScheme name=\"" + std::string(nombre) +
           "\"><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr "
           "val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:fillStyleLst>"
           "<a:lnStyleLst><a:ln w=\"9525\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
           "<a:ln w=\"25400\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln><a:ln w=\"38100\">"
           "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst>"
           "<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>"
           "<a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill>"
           "<a:schemeClr val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
           "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>"
           "</a:themeElements></a:theme>";
}

// A layout to write: `tipo` becomes the type attribute of its root, `nombre` the name of its
// <p:cSld>, and `formas` is shape XML already built, empty for a layout without placeholders.
struct Diseno {
    const char* tipo;
    const char* nombre;
    std::string formas;
};

}  // namespace

opc::Paquete PaqueteEnBlanco(std::string_view tema) {
    const std::string ct(kTipoPml);
    const std::string rel(kRel);
    opc::Paquete pk;
    // The order here numbers the parts and sets their order in the master's list. In the
    // two-column layout the first box ends at 457200 + 4038600 = 4495800 and the second starts at
    // 4648200, a gap of 152400, and ends at 8686800 like the title. Each body has its own idx
    // within the layout, the key by which a slide's placeholder finds its counterpart.
    const Diseno disenos[] = {
        // Its title is a plain title: LibreOffice stores a centred title as one.
        {"title", "Diapositiva de título",
         Titulo() + MarcadorEnXml(3, "Subtítulo 2", "type=\"subTitle\" idx=\"1\"", 1371600, 3886200,
                                                6400800, 1752600)},
        {"obj", "Título y objetos", Titulo() + Cuerpo(3, "idx=\"1\"", 457200, 8229600)},
        {"twoObj", "Dos objetos",
         Titulo() + Cuerpo(3, "sz=\"half\" idx=\"1\"", 457200, 4038600) +
             Cuerpo(4, "sz=\"half\" idx=\"2\"", 4648200, 4038600)},
        {"titleOnly", "Sólo el título", Titulo()},
        {"blank", "En blanco", ""},
    };
    const std::string master = "/ppt/slideMasters/slideMaster1.xml";
    std::string ids;
    for (std::size_t i = 0; i < std::size(disenos); ++i) {
        // Part names count from 1, so index 0 becomes slideLayout1.xml.
        const std::string parte = "/ppt/slideLayouts/slideLayout" + std::to_string(i + 1) + ".xml";
        opc::ParsearXmlSeguro(pk.NuevaXml(parte, ct + "slideLayout+xml"),
                              "<p:sldLayout" + std::string(kNs) + " type=\"" + disenos[i].tipo +
                                  "\" preserve=\"1\">" + Arbol(disenos[i].formas, disenos[i].nombre) +
                                  "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>",
                              parte);
        // The link goes both ways: a layout names its master, and the master names each layout.
        // Only the id of the second is kept, since the master's layout list quotes it.
        pk.AgregarRelacion(parte, rel + "slideMaster", master);
        const std::string rid = pk.AgregarRelacion(master, rel + "slideLayout", parte);
        // Master and layout ids share one range that starts at 2147483648 and may not repeat. The
        // master takes that first value below, so the five layouts get 2147483649 to 2147483653.
        ids += "<p:sldLayoutId id=\"" + std::to_string(2147483649u + i) + "\" r:id=\"" + rid + "\"/>";
    }
    const std::string tema1 = "/ppt/theme/theme1.xml";
    opc::ParsearXmlSeguro(pk.NuevaXml(tema1, "application/vnd.openxmlformats-officedocument.theme+xml"), Tema(tema),
                          tema1);
    pk.AgregarRelacion(master, rel + "theme", tema1);
    // Written after the loop because it embeds `ids`. The colour map ties the names that text and
    // backgrounds use to the theme's, for example tx1 to dk1. Sizes are hundredths of a point, so
    // titles are 44 pt and body text 32 pt, and the body's left margin of 342900 with an equal
    // negative indent hangs the bullet at the edge of the box.
    opc::ParsearXmlSeguro(
        pk.NuevaXml(master, ct + "slideMaster+xml"),
        "<p:sldMaster" + std::string(kNs) + ">" + Arbol(Titulo() + Cuerpo(3, "type=\"body\" idx=\"1\"", 457200, 8229600)) +
            "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
            "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
            "folHlink=\"folHlink\"/><p:sldLayoutIdLst>" + ids +
            "</p:sldLayoutIdLst><p:txStyles><p:titleStyle><a:lvl1pPr algn=\"ctr\"><a:defRPr sz=\"4400\">"
            "<a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill><a:latin typeface=\"+mj-lt\"/></a:defRPr>"
            "</a:lvl1pPr></p:titleStyle><p:bodyStyle><a:lvl1pPr marL=\"342900\" indent=\"-342900\">"
            "<a:buFont typeface=\"Arial\"/><a:buChar char=\"•\"/><a:defRPr sz=\"3200\"><a:solidFill><a:schemeClr "
            "val=\"tx1\"/></a:solidFill><a:latin typeface=\"+mn-lt\"/></a:defRPr></a:lvl1pPr></p:bodyStyle>"
            "<p:otherStyle><a:lvl1pPr><a:defRPr sz=\"1800\"/></a:lvl1pPr></p:otherStyle></p:txStyles></p:sldMaster>",
        master);
    const std::string principal = "/ppt/presentation.xml";
    // Asked for before the presentation's XML is built, which quotes this id in its master list.
    const std::string rMaster = pk.AgregarRelacion(principal, rel + "slideMaster", master);
    pk.AgregarRelacion(principal, rel + "theme", tema1);
    // The page of 9144000 by 6858000 EMU is 10 by 7.5 inches, that is 4:3; the notes page is the
    // same size turned upright. The slide list is present but empty.
    opc::ParsearXmlSeguro(pk.NuevaXml(principal, ct + "presentation.main+xml"),
                          "<p:presentation" + std::string(kNs) + "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" "
                          "r:id=\"" + rMaster + "\"/></p:sldMasterIdLst><p:sldIdLst/><p:sldSz cx=\"9144000\" "
                          "cy=\"6858000\" type=\"screen4x3\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
                          "<p:defaultTextStyle><a:defPPr><a:defRPr lang=\"es-ES\"/></a:defPPr></p:defaultTextStyle>"
                          "</p:presentation>",
                          principal);
    // The relationship from the package root is how a reader finds the main part.
    pk.AgregarRelacion("/", rel + "officeDocument", principal);
    return pk;
}

std::string PresentacionEnBlanco(std::string_view tema) { return PaqueteEnBlanco(tema).AMemoria(); }

}  // namespace tervoxa::diapo
