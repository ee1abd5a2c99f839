// Scenario "Análisis": a performance review of five slides on two designs.
// Slides 1, 2 and 5 use the title-slide layout of the first design
// ("Orientación del empleado"), slides 3 and 4 the title-and-content layout
// of the design "Nubes". The presentation also carries designs no slide
// uses ("Mirador", "Competición", "Viajes", "Vértice") for the candidate to
// apply, a notes master with empty headers and footers, a comment on slide
// 2, the title and text of slide 5 animated, and on slide 5 a rounded box
// and a WordArt object ("WordArt 5") of 527.375 x 187.125 points.
//
// The first design's master has date, footer and slide-number placeholders;
// its layouts repeat the slide number's only. Its title-slide layout comes
// first and its title ("Rectangle 8") is in Tahoma 28.
#include <algorithm>
#include <string>
#include <vector>

#include "office/slides/efectos.hpp"
#include "office/slides/numeros.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {

constexpr long kSubtitulo = 4;  // the subtitle placeholder's number
constexpr long kNumeroDeDiapositiva = 13;  // the slide-number placeholder's
constexpr std::string_view kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view kTipoPml = "application/vnd.openxmlformats-officedocument.presentationml.";
constexpr std::string_view kNs =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

// Date, footer and slide number along the bottom of a 4:3 master or page.
std::string MarcadoresDePie(int id, long ancho, long alto) {
    const long y = alto - 508000, cy = 365125, tercio = ancho / 3;
    return Marcador(id, "Marcador de fecha", "type=\"dt\" sz=\"half\" idx=\"10\"", 457200, y, tercio - 457200, cy) +
           Marcador(id + 1, "Marcador de pie de página", "type=\"ftr\" sz=\"quarter\" idx=\"11\"", tercio, y, tercio, cy) +
           Marcador(id + 2, "Marcador de número de diapositiva", "type=\"sldNum\" sz=\"quarter\" idx=\"12\"",
                    2 * tercio, y, tercio - 457200, cy);
}

pugi::xml_node Arbol(pugi::xml_node raiz) { return raiz.child("p:cSld").child("p:spTree"); }

// Adds the XML fragment `xml` (elements with the prefixes a:, p:, r:) at the end of `destino`.
void Agrega(pugi::xml_node destino, const std::string& xml) {
    pugi::xml_document doc;
    opc::ParsearXmlSeguro(doc, "<x" + std::string(kNs) + ">" + xml + "</x>", "escenario");
    for (pugi::xml_node n : doc.first_child().children()) destino.append_copy(n);
}

// The largest id of the masters and layouts (they share one id space).
unsigned long long MayorIdDePatrones(diapo::Presentation& p) {
    unsigned long long mayor = 2147483648ULL;
    for (pugi::xml_node e : p.Raiz().child("p:sldMasterIdLst").children())
        mayor = std::max(mayor, e.attribute("id").as_ullong());
    for (const std::string& m : p.PartesDePatrones())
        for (pugi::xml_node e : p.RaizDe(m).child("p:sldLayoutIdLst").children())
            mayor = std::max(mayor, e.attribute("id").as_ullong());
    return mayor;
}

// A copy of the first design (master, layouts, theme) whose theme is named
// `tema`, its slides' background in `fondo` (RRGGBB); appended to the
// presentation's designs.
void CopiaDiseno(diapo::Presentation& p, std::string_view tema, std::string_view fondo) {
    opc::Paquete& pk = p.Paquete();
    const std::string rel(kRel), ct(kTipoPml);
    const std::string master = p.PartesDePatrones().front();
    const std::string temaOrigen = *p.SlideMaster().Tema();
    const std::vector<std::string> disenos = p.DisenosDe(master);

    const std::string nuevoTema = xml::ParteLibre(pk, "/ppt/theme/theme", ".xml");
    pk.NuevaXml(nuevoTema, "application/vnd.openxmlformats-officedocument.theme+xml").reset(pk.Xml(temaOrigen));
    pk.Xml(nuevoTema).document_element().attribute("name").set_value(std::string(tema).c_str());

    const std::string nuevoPatron = xml::ParteLibre(pk, "/ppt/slideMasters/slideMaster", ".xml");
    pugi::xml_document& doc = pk.NuevaXml(nuevoPatron, ct + "slideMaster+xml");
    doc.reset(pk.Xml(master));
    xml::Relacionar(pk, nuevoPatron, rel + "theme", nuevoTema);
    unsigned long long id = MayorIdDePatrones(p);
    pugi::xml_node lista = doc.document_element().child("p:sldLayoutIdLst");
    while (lista.first_child()) lista.remove_child(lista.first_child());
    for (const std::string& d : disenos) {
        const std::string nuevo = xml::ParteLibre(pk, "/ppt/slideLayouts/slideLayout", ".xml");
        pk.NuevaXml(nuevo, ct + "slideLayout+xml").reset(pk.Xml(d));
        xml::Relacionar(pk, nuevo, rel + "slideMaster", nuevoPatron);
        pugi::xml_node e = lista.append_child("p:sldLayoutId");
        e.append_attribute("id") = std::to_string(++id).c_str();
        e.append_attribute("r:id") = xml::Relacionar(pk, nuevoPatron, rel + "slideLayout", nuevo).c_str();
    }
    // The background of the design's slides.
    pugi::xml_node cSld = doc.document_element().child("p:cSld");
    pugi::xml_document bg;
    opc::ParsearXmlSeguro(bg,
                          "<p:bg" + std::string(kNs) + "><p:bgPr><a:solidFill><a:srgbClr val=\"" + std::string(fondo) +
                              "\"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>",
                          "escenario");
    cSld.prepend_copy(bg.first_child());

    pugi::xml_node patrones = p.Raiz().child("p:sldMasterIdLst");
    pugi::xml_node e = patrones.append_child("p:sldMasterId");
    e.append_attribute("id") = std::to_string(++id).c_str();
    e.append_attribute("r:id") = xml::Relacionar(pk, p.PartePrincipal(), rel + "slideMaster", nuevoPatron).c_str();
    p.Cambio();
}

// The notes master: header, date, footer and page number, all empty.
void PatronDeNotas(diapo::Presentation& p) {
    opc::Paquete& pk = p.Paquete();
    const std::string rel(kRel);
    const std::string parte = "/ppt/notesMasters/notesMaster1.xml";
    const std::string tema = xml::ParteLibre(pk, "/ppt/theme/theme", ".xml");
    pk.NuevaXml(tema, "application/vnd.openxmlformats-officedocument.theme+xml").reset(pk.Xml(*p.SlideMaster().Tema()));
    const long ancho = 6858000, alto = 9144000;
    std::string tipo(kTipoPml);
    tipo += "notesMaster+xml";
    opc::ParsearXmlSeguro(
        pk.NuevaXml(parte, tipo),
        "<p:notesMaster" + std::string(kNs) + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/>"
            "<p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" +
            Marcador(2, "Marcador de encabezado", "type=\"hdr\" sz=\"quarter\"", 0, 0, ancho / 2, 457200) +
            Marcador(3, "Marcador de fecha", "type=\"dt\" idx=\"1\"", ancho / 2, 0, ancho / 2, 457200) +
            Marcador(4, "Marcador de notas", "type=\"body\" sz=\"quarter\" idx=\"3\"", 685800, 4343400, 5486400, 4114800) +
            Marcador(5, "Marcador de pie de página", "type=\"ftr\" sz=\"quarter\" idx=\"4\"", 0, alto - 457200, ancho / 2,
                     457200) +
            Marcador(6, "Marcador de número de diapositiva", "type=\"sldNum\" sz=\"quarter\" idx=\"5\"", ancho / 2,
                     alto - 457200, ancho / 2, 457200) +
            "</p:spTree></p:cSld><p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
            "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" "
            "hlink=\"hlink\" folHlink=\"folHlink\"/></p:notesMaster>",
        parte);
    xml::Relacionar(pk, parte, rel + "theme", tema);
    const std::string rid = xml::Relacionar(pk, p.PartePrincipal(), rel + "notesMaster", parte);
    // <p:notesMasterIdLst> follows the masters' list.
    pugi::xml_node lista = p.Raiz().insert_child_after("p:notesMasterIdLst", p.Raiz().child("p:sldMasterIdLst"));
    lista.append_child("p:notesMasterId").append_attribute("r:id") = rid.c_str();
    p.Cambio();
}

// The first design: footer placeholders on its master, the slide number's
// repeated on each of its layouts (an editor that makes its slides' masters
// from the layouts keeps it, so that its slides can show their numbers);
// its title-slide layout's title named "Rectangle 8", its prompt in Tahoma 28.
void PreparaPrimerDiseno(diapo::Presentation& p) {
    const std::string master = p.PartesDePatrones().front();
    Agrega(Arbol(p.RaizDe(master)), MarcadoresDePie(4, 9144000, 6858000));
    p.Cambio();
    diapo::CustomLayouts disenos = p.SlideMaster().CustomLayouts();
    for (long i = 1; i <= disenos.Count(); ++i) disenos.Item(i).Shapes().AddPlaceholder(kNumeroDeDiapositiva);
    diapo::CustomLayout titulo = p.TitleMaster();
    diapo::Shape t = titulo.Shapes().Item(1);
    t.Name("Rectangle 8");
    diapo::TextRange r = t.TextFrame().TextRange();
    r.Text("Haga clic para modificar el estilo de título del patrón");
    r.Font().Name("Tahoma");
    r.Font().Size(28);
}

}  // namespace

void Escenario001(std::string& bytes) {
    bytes = Presentacion(
        [](diapo::Presentation& p) {
            PreparaPrimerDiseno(p);
            CopiaDiseno(p, "Nubes", "DDEBF7");
            CopiaDiseno(p, "Mirador", "E2EFDA");
            CopiaDiseno(p, "Competición", "FCE4D6");
            CopiaDiseno(p, "Viajes", "FFF2CC");
            CopiaDiseno(p, "Vértice", "EDEDED");
            PatronDeNotas(p);
            const diapo::CustomLayout contenidoNubes = *p.Designs().Item(2).SlideMaster().DisenoDeTipo(diapo::ppLayoutObject);

            diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitle);
            PonTexto(s1, diapo::ppPlaceholderTitle, "Análisis del desempeño");
            PonTexto(s1, kSubtitulo, "Programa de orientación del empleado");
            diapo::Slide s2 = p.Slides().Add(2, diapo::ppLayoutTitle);
            PonTexto(s2, diapo::ppPlaceholderTitle, "Objetivos del análisis");
            PonTexto(s2, kSubtitulo, "Medir el avance de cada área\rDetectar oportunidades de mejora");
            s2.Comments().Add(10, 10, "Coordinación de Personal", "CP", "Revisar las metas con cada jefe de área");
            diapo::Slide s3 = p.Slides().AddSlide(3, contenidoNubes);
            PonTexto(s3, diapo::ppPlaceholderTitle, "Evaluación del personal");
            PonTexto(s3, diapo::ppPlaceholderObject, "Actuación");
            diapo::Slide s4 = p.Slides().AddSlide(4, contenidoNubes);
            PonTexto(s4, diapo::ppPlaceholderTitle, "¿Cómo lo hicimos?");
            PonTexto(s4, diapo::ppPlaceholderObject, "Calendario");

            diapo::Slide s5 = p.Slides().Add(5, diapo::ppLayoutTitle);
            PonTexto(s5, diapo::ppPlaceholderTitle, "Resumen");
            PonTexto(s5, kSubtitulo, "Metas cumplidas en el primer semestre");
            diapo::Shapes formas = s5.Shapes();
            formas.Item(1).AnimationSettings().EntryEffect(diapo::ppEffectSplitHorizontalOut);
            formas.Item(2).AnimationSettings().EntryEffect(diapo::ppEffectFlyFromRight);
            formas.AddShape(5, 36, 36, 220, 36).TextFrame().TextRange().Text("Próxima revisión: julio");
            diapo::Shape arte = formas.AddShape(1, 96.3125, 300, 527.375, 187.125);
            arte.Name("WordArt 5");
            arte.Fill().Visible(diapo::msoFalse);
            arte.Line().Visible(diapo::msoFalse);
            diapo::TextRange texto = arte.TextFrame().TextRange();
            texto.Text("¡Lo logramos!");
            texto.Font().Name("Arial Black");
            texto.Font().Size(54);
            texto.Font().Bold(diapo::msoTrue);
            texto.Font().Color().RGB(0x00C0FF);  // orange (RGB 255, 192, 0)
        },
        "Orientación del empleado");
}

}  // namespace tervoxa::escenarios_diapo
