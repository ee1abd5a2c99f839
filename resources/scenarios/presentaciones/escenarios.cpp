#include "scenarios/presentaciones/escenarios.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "scenarios/comun.hpp"

namespace tervoxa::escenarios_diapo {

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

namespace {

constexpr std::string_view kNs = diapo::kNsDePresentacion;
constexpr std::string_view kRel = xml::kRel;

}  // namespace

std::string Presentacion(const std::function<void(diapo::Presentation&)>& llena, std::string_view tema) {
    const archivos::CarpetaPrivada dir("tervoxa-escenario-diapo");
    const fs::path ruta = dir.Ruta() / "presentacion.pptx";
    diapo::PaqueteEnBlanco(tema).Guardar(ruta);
    {
        diapo::Presentation p(ruta);
        if (llena) llena(p);
        p.Save();
    }
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

void PonTexto(diapo::Slide& s, long tipoMarcador, std::string_view texto) {
    diapo::Shapes formas = s.Shapes();
    for (long i = 1; i <= formas.Count(); ++i) {
        diapo::Shape f = formas.Item(i);
        if (f.EsMarcador() && f.PlaceholderFormat().Type() == tipoMarcador) {
            f.TextFrame().TextRange().Text(texto);
            return;
        }
    }
    throw std::runtime_error("la diapositiva no tiene el marcador " + std::to_string(tipoMarcador));
}

diapo::Slide DiapositivaConLista(diapo::Presentation& p, long indice, std::string_view titulo,
                                 std::string_view lista) {
    diapo::Slide s = p.Slides().Add(indice, diapo::ppLayoutObject);
    PonTexto(s, diapo::ppPlaceholderTitle, titulo);
    PonTexto(s, diapo::ppPlaceholderObject, lista);
    return s;
}

diapo::Shape Rotulo(diapo::Slide& s, double izquierda, double arriba, double ancho, double alto,
                    std::string_view texto) {
    diapo::Shape r = s.Shapes().AddShape(1, izquierda, arriba, ancho, alto);
    r.Fill().Visible(diapo::msoFalse);
    r.Line().Visible(diapo::msoFalse);
    r.TextFrame().TextRange().Text(texto);
    r.TextFrame().TextRange().Font().Color().RGB(0);
    return r;
}

namespace {

constexpr std::string_view kNsDgm = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
constexpr std::string_view kNsDsp = "http://schemas.microsoft.com/office/drawing/2008/diagram";
constexpr std::string_view kOfficeArt = "urn:microsoft.com/office/officeart/2005/8/";

std::string Emu(double puntos) { return std::to_string(diapo::EmuDePuntos(puntos)); }

std::string Caja(double x, double y, double cx, double cy, std::string_view elemento) {
    return "<" + std::string(elemento) + "><a:off x=\"" + Emu(x) + "\" y=\"" + Emu(y) + "\"/><a:ext cx=\"" + Emu(cx) +
           "\" cy=\"" + Emu(cy) + "\"/></" + std::string(elemento) + ">";
}

std::string IdDeModelo(std::size_t n) {
    char id[64];
    std::snprintf(id, sizeof id, "{6A1F3C20-5B7D-4E8A-9C0D-%012zu}", n);
    return id;
}

std::string Parrafo(std::string_view texto) {
    return texto.empty() ? "<a:p><a:endParaRPr lang=\"es-ES\"/></a:p>"
                         : "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>" + std::string(texto) + "</a:t></a:r></a:p>";
}

// The diagram's data: the document node, one node per box, the boxes hung
// from their parents; `dibujo` the slide's relationship to the drawing.
std::string DatosDeDiagrama(std::string_view disposicion, const std::vector<FormaDeDiagrama>& formas,
                            std::string_view dibujo) {
    std::string puntos = "<dgm:pt modelId=\"" + IdDeModelo(0) + "\" type=\"doc\"><dgm:prSet loTypeId=\"" +
                         std::string(kOfficeArt) + "layout/" + std::string(disposicion) +
                         "\"/><dgm:spPr/><dgm:t><a:bodyPr/><a:lstStyle/>" + Parrafo("") + "</dgm:t></dgm:pt>";
    std::string conexiones;
    std::size_t orden = 0;
    for (std::size_t i = 0; i < formas.size(); ++i) {
        if (formas[i].conector) continue;
        puntos += "<dgm:pt modelId=\"" + IdDeModelo(i + 1) + "\"><dgm:prSet phldrT=\"[Texto]\"/><dgm:spPr/><dgm:t>"
                  "<a:bodyPr/><a:lstStyle/>" + Parrafo(formas[i].texto) + "</dgm:t></dgm:pt>";
        const std::size_t padre = formas[i].padre < 0 ? 0 : static_cast<std::size_t>(formas[i].padre) + 1;
        conexiones += "<dgm:cxn modelId=\"" + IdDeModelo(1000 + i) + "\" srcId=\"" + IdDeModelo(padre) +
                      "\" destId=\"" + IdDeModelo(i + 1) + "\" srcOrd=\"" + std::to_string(orden++) +
                      "\" destOrd=\"0\"/>";
    }
    return "<dgm:dataModel xmlns:dgm=\"" + std::string(kNsDgm) +
           "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dgm:ptLst>" + puntos +
           "</dgm:ptLst><dgm:cxnLst>" + conexiones +
           "</dgm:cxnLst><dgm:bg/><dgm:whole/><dgm:extLst><a:ext uri=\"" + std::string(kNsDsp) +
           "\"><dsp:dataModelExt xmlns:dsp=\"" + std::string(kNsDsp) + "\" relId=\"" + std::string(dibujo) +
           "\" minVer=\"" + std::string(kNsDgm) + "\"/></a:ext></dgm:extLst></dgm:dataModel>";
}

std::string DibujoDeDiagrama(const std::vector<FormaDeDiagrama>& formas) {
    std::string arbol;
    for (std::size_t i = 0; i < formas.size(); ++i) {
        const FormaDeDiagrama& f = formas[i];
        arbol += "<dsp:sp modelId=\"" + IdDeModelo(f.conector ? 2000 + i : i + 1) +
                 "\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr>";
        if (f.conector) {
            // The line's box, and its ends within it.
            const double ancho = std::abs(f.ancho), alto = std::abs(f.alto);
            const auto punto = [](double x, double y) {
                return "<a:pt x=\"" + Emu(x) + "\" y=\"" + Emu(y) + "\"/>";
            };
            arbol += Caja(std::min(f.izquierda, f.izquierda + f.ancho), std::min(f.arriba, f.arriba + f.alto), ancho,
                          alto, "a:xfrm") +
                     "<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
                     "<a:pathLst><a:path w=\"" + Emu(ancho) + "\" h=\"" + Emu(alto) + "\"><a:moveTo>" +
                     punto(f.ancho < 0 ? ancho : 0, f.alto < 0 ? alto : 0) + "</a:moveTo><a:lnTo>" +
                     punto(f.ancho < 0 ? 0 : ancho, f.alto < 0 ? 0 : alto) +
                     "</a:lnTo></a:path></a:pathLst></a:custGeom><a:noFill/><a:ln w=\"12700\"><a:solidFill>"
                     "<a:srgbClr val=\"404040\"/></a:solidFill></a:ln></dsp:spPr></dsp:sp>";
        } else {
            arbol += Caja(f.izquierda, f.arriba, f.ancho, f.alto, "a:xfrm");
            arbol += "<a:prstGeom prst=\"" + f.geometria + "\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" + f.relleno +
                     "\"/></a:solidFill><a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
                     "</a:ln></dsp:spPr><dsp:txBody><a:bodyPr anchor=\"ctr\"/><a:lstStyle/>" + Parrafo(f.texto) +
                     "</dsp:txBody>" + Caja(f.izquierda, f.arriba, f.ancho, f.alto, "dsp:txXfrm") + "</dsp:sp>";
        }
    }
    return "<dsp:drawing xmlns:dgm=\"" + std::string(kNsDgm) + "\" xmlns:dsp=\"" + std::string(kNsDsp) +
           "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dsp:spTree><dsp:nvGrpSpPr>"
           "<dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>" + arbol +
           "</dsp:spTree></dsp:drawing>";
}

}  // namespace

void AgregaSmartArt(diapo::Presentation& p, const diapo::Slide& s, std::string_view disposicion,
                    const std::vector<FormaDeDiagrama>& formas, double izquierda, double arriba, double ancho,
                    double alto, int marcador) {
    opc::Paquete& pk = p.Paquete();
    const std::string rel(kRel), ct = "application/vnd.openxmlformats-officedocument.drawingml.";
    const std::string diapositiva = s.Parte();
    // The parts of one graphic share their number.
    const std::string datos = xml::ParteLibre(pk, "/ppt/diagrams/data", ".xml");
    const std::string n = datos.substr(std::string_view("/ppt/diagrams/data").size());
    const std::string ns = "xmlns:dgm=\"" + std::string(kNsDgm) + "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";
    const std::string dibujo = "/ppt/diagrams/drawing" + n;
    opc::ParsearXmlSeguro(pk.NuevaXml(dibujo, "application/vnd.ms-office.drawingml.diagramDrawing+xml"),
                          DibujoDeDiagrama(formas), dibujo);
    const std::string rDibujo =
        xml::Relacionar(pk, diapositiva, "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing", dibujo);
    opc::ParsearXmlSeguro(pk.NuevaXml(datos, ct + "diagramData+xml"), DatosDeDiagrama(disposicion, formas, rDibujo),
                          datos);
    const std::string rDatos = xml::Relacionar(pk, diapositiva, rel + "diagramData", datos);
    // The layout definition, quick style and colours: a definition element
    // named by its identifier; the slide's relationship to it.
    const auto definicion = [&](std::string_view parte, std::string_view tipo, std::string_view elemento,
                                std::string_view identificador, std::string_view relacion) {
        const std::string nombre = "/ppt/diagrams/" + std::string(parte) + n;
        opc::ParsearXmlSeguro(pk.NuevaXml(nombre, ct + std::string(tipo)),
                              "<dgm:" + std::string(elemento) + " " + ns + " uniqueId=\"" + std::string(kOfficeArt) +
                                  std::string(identificador) + "\"><dgm:title val=\"\"/><dgm:desc val=\"\"/></dgm:" +
                                  std::string(elemento) + ">",
                              nombre);
        return xml::Relacionar(pk, diapositiva, rel + std::string(relacion), nombre);
    };
    const std::string rDiseno =
        definicion("layout", "diagramLayout+xml", "layoutDef", "layout/" + std::string(disposicion), "diagramLayout");
    const std::string rEstilo =
        definicion("quickStyle", "diagramStyle+xml", "styleDef", "quickstyle/simple1", "diagramQuickStyle");
    const std::string rColores =
        definicion("colors", "diagramColors+xml", "colorsDef", "colors/accent1_2", "diagramColors");

    pugi::xml_node arbol = p.RaizDe(diapositiva).child("p:cSld").child("p:spTree");
    long id = 1;
    for (pugi::xpath_node c : arbol.select_nodes(".//*[local-name()='cNvPr']"))
        id = std::max(id, c.node().attribute("id").as_int() + 1L);
    const std::string ph = marcador > 0 ? "<p:ph idx=\"" + std::to_string(marcador) + "\"/>" : "";
    pugi::xml_document marco;
    opc::ParsearXmlSeguro(
        marco,
        "<p:graphicFrame" + std::string(kNs) + "><p:nvGraphicFramePr><p:cNvPr id=\"" + std::to_string(id) +
            "\" name=\"Diagrama " + std::to_string(id - 1) +
            "\"/><p:cNvGraphicFramePr/><p:nvPr>" + ph + "</p:nvPr></p:nvGraphicFramePr>" +
            Caja(izquierda, arriba, ancho, alto, "p:xfrm") + "<a:graphic><a:graphicData uri=\"" + std::string(kNsDgm) +
            "\"><dgm:relIds xmlns:dgm=\"" + std::string(kNsDgm) + "\" r:dm=\"" + rDatos + "\" r:lo=\"" + rDiseno +
            "\" r:qs=\"" + rEstilo + "\" r:cs=\"" + rColores + "\"/></a:graphicData></a:graphic></p:graphicFrame>",
        "escenario");
    pugi::xml_node reemplazada;
    if (marcador > 0)
        for (pugi::xml_node f : arbol.children())
            if (f.child("p:nvSpPr").child("p:nvPr").child("p:ph").attribute("idx").as_int() == marcador) reemplazada = f;
    if (reemplazada) {
        arbol.insert_copy_before(marco.first_child(), reemplazada);
        arbol.remove_child(reemplazada);
    } else {
        arbol.append_copy(marco.first_child());
    }
    p.Cambio();
}

}  // namespace tervoxa::escenarios_diapo
