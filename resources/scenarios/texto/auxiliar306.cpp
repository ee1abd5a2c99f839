// Auxiliary presentation 306 (Júpiter-El coloso.pps) of item 64: a minimal
// presentation package (one master, one layout, one theme, one slide with a
// title) that the candidate inserts as an icon.
#include "scenarios/texto/escenarios.hpp"

#include "office/opc/paquete.hpp"

namespace tervoxa::escenarios_texto {

namespace {

constexpr std::string_view kP = "http://schemas.openxmlformats.org/presentationml/2006/main";
constexpr std::string_view kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr std::string_view kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view kCt = "application/vnd.openxmlformats-officedocument.presentationml.";

// Texts joined by appending (chains of + on temporaries upset GCC's bounds
// warnings).
std::string Une(std::initializer_list<std::string_view> partes) {
    std::string r;
    for (std::string_view t : partes) r.append(t);
    return r;
}

std::string Ns() {
    return Une({" xmlns:a=\"", kA, "\" xmlns:r=\"", kR, "\" xmlns:p=\"", kP, "\""});
}

// An empty shape tree, or one holding a title with `titulo`.
std::string Arbol(std::string_view titulo) {
    std::string s =
        "<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
        "<p:grpSpPr/>";
    if (!titulo.empty())
        s += Une({"<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Título 1\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr>"
             "<p:nvPr><p:ph type=\"ctrTitle\"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"685800\" y=\"2130425\"/>"
             "<a:ext cx=\"7772400\" cy=\"1470025\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r>"
             "<a:rPr lang=\"es-MX\"/><a:t>",
                  titulo, "</a:t></a:r></a:p></p:txBody></p:sp>"});
    s.append("</p:spTree></p:cSld>");
    return s;
}

void Parte(opc::Paquete& p, const std::string& nombre, std::string_view tipo, const std::string& xml) {
    opc::ParsearXmlSeguro(p.NuevaXml(nombre, tipo),
                          Une({"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", xml}), nombre);
}

std::string Tema() {
    std::string colores;
    const char* nombres[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5",
                             "accent6", "hlink", "folHlink"};
    const char* valores[] = {"000000", "FFFFFF", "1F497D", "EEECE1", "4F81BD", "C0504D",
                             "9BBB59", "8064A2", "4BACC6", "F79646", "0000FF", "800080"};
    for (int i = 0; i < 12; ++i)
        colores += Une({"<a:", nombres[i], "><a:srgbClr val=\"", valores[i], "\"/></a:", nombres[i], ">"});
    const std::string relleno = "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>";
    const std::string linea = "<a:ln w=\"9525\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>";
    return Une({"<a:theme xmlns:a=\"", kA, "\" name=\"Oficina\"><a:themeElements>"
           "<a:clrScheme name=\"Oficina\">", colores, "</a:clrScheme>"
           "<a:fontScheme name=\"Oficina\"><a:majorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/>"
           "<a:cs typeface=\"\"/></a:majorFont><a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/>"
           "<a:cs typeface=\"\"/></a:minorFont></a:fontScheme>"
           "<a:fmtScheme name=\"Oficina\"><a:fillStyleLst>", relleno, relleno, relleno, "</a:fillStyleLst>"
           "<a:lnStyleLst>", linea, linea, linea, "</a:lnStyleLst>"
           "<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/>"
           "</a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>"
           "<a:bgFillStyleLst>", relleno, relleno, relleno, "</a:bgFillStyleLst></a:fmtScheme>"
           "</a:themeElements></a:theme>"});
}

}  // namespace

void Auxiliar306(std::string& bytes) {
    opc::Paquete p;
    p.PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    p.PonerTipoPorExtension("xml", "application/xml");
    const std::string ns = Ns();
    Parte(p, "/ppt/presentation.xml", Une({kCt, "slideshow.main+xml"}),
          Une({"<p:presentation", ns,
              "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
              "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/></p:sldIdLst>"
              "<p:sldSz cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
              "</p:presentation>"}));
    p.AgregarRelacion("/", Une({kRel, "officeDocument"}), "ppt/presentation.xml");
    Parte(p, "/ppt/slideMasters/slideMaster1.xml", Une({kCt, "slideMaster+xml"}),
          Une({"<p:sldMaster", ns, ">", Arbol(""),
              "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
              "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
              "folHlink=\"folHlink\"/><p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/>"
              "</p:sldLayoutIdLst></p:sldMaster>"}));
    Parte(p, "/ppt/slideLayouts/slideLayout1.xml", Une({kCt, "slideLayout+xml"}),
          Une({"<p:sldLayout", ns, " type=\"title\">", Arbol(""), "</p:sldLayout>"}));
    Parte(p, "/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml", Tema());
    Parte(p, "/ppt/slides/slide1.xml", Une({kCt, "slide+xml"}),
          Une({"<p:sld", ns, ">", Arbol("Júpiter: el coloso del sistema solar"), "</p:sld>"}));
    // The order the presentation's relationships are numbered in above.
    p.AgregarRelacion("/ppt/presentation.xml", Une({kRel, "slideMaster"}), "slideMasters/slideMaster1.xml");
    p.AgregarRelacion("/ppt/presentation.xml", Une({kRel, "slide"}), "slides/slide1.xml");
    p.AgregarRelacion("/ppt/presentation.xml", Une({kRel, "theme"}), "theme/theme1.xml");
    p.AgregarRelacion("/ppt/slideMasters/slideMaster1.xml", Une({kRel, "slideLayout"}),
                      "../slideLayouts/slideLayout1.xml");
    p.AgregarRelacion("/ppt/slideMasters/slideMaster1.xml", Une({kRel, "theme"}), "../theme/theme1.xml");
    p.AgregarRelacion("/ppt/slideLayouts/slideLayout1.xml", Une({kRel, "slideMaster"}),
                      "../slideMasters/slideMaster1.xml");
    p.AgregarRelacion("/ppt/slides/slide1.xml", Une({kRel, "slideLayout"}), "../slideLayouts/slideLayout1.xml");
    bytes = p.AMemoria();
}

}  // namespace tervoxa::escenarios_texto
