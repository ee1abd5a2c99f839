// Presentations LibreOffice saved (it opens presentations written here and
// saves them again as .pptx) read as the program reads what it measured:
// one test per thing LibreOffice writes its own way. Skipped when soffice is
// not installed.
#include <gtest/gtest.h>

#include <zip.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "office/opc/paquete.hpp"
#include "office/slides/diagramas.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "scenarios/presentaciones/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;

namespace {

// A box of 288 × 72 points placed at 36, 36, without fill and marked as a text box. `xfrm` is
// appended after the fill, so whatever is passed there adds to the shape properties and does not
// replace the transform.
std::string Caja(int id, const char* nombre, std::string_view xfrm, std::string_view cuerpo) {
    return prueba::Forma(id, nombre, std::string("<a:xfrm><a:off x=\"457200\" y=\"457200\"/><a:ext cx=\"3657600\" cy=\"914400\"/></a:xfrm>"
                                                 "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/>") + std::string(xfrm),
                         {}, cuerpo, "<p:cNvSpPr txBox=\"1\"/>");
}

// Three slides that most of the tests share: a title, a page of bullets and a page of loose
// shapes. The tests look for things by slide number and, on the third, by shape name, so a slide
// added before these would shift what they read.
std::string Principal() {
    prueba::PresentacionAMano d;
    const char* r = "<a:rPr lang=\"es-ES\" dirty=\"0\"/>";
    // `pPr` is either empty or a complete a:pPr element; it goes before the run because the format
    // requires paragraph properties first.
    auto par = [&](std::string pPr, const char* texto) {
        return "<a:p>" + pPr + "<a:r>" + r + "<a:t>" + texto + "</a:t></a:r></a:p>";
    };
    // Values the tests look for after the round trip: lvl="1" counts from 0 and is the second
    // level; "q" in Wingdings is character 113; the arrow at 3810000 EMU is at 300 points; a
    // column spacing of 468000 EMU is 36.85 points; sz="5400" is 54 points.
    d.diapositivas = {
        {prueba::Marcador(2, "Título 1", "type=\"ctrTitle\"", {}, par("", "Viajes")), 1, {}},
        {prueba::Marcador(2, "Título 1", "type=\"title\"", {}, par("", "Agenda")) +
             prueba::Marcador(3, "Marcador de contenido 2", "idx=\"1\"", {},
                              par("", "Uno") + par("<a:pPr lvl=\"1\"/>", "Dos") +
                                  par("<a:pPr><a:buFont typeface=\"Wingdings\" pitchFamily=\"2\" charset=\"2\"/><a:buChar char=\"q\"/></a:pPr>",
                                      "Tres") +
                                  par("<a:pPr marL=\"514350\" indent=\"-514350\"><a:buFont typeface=\"+mj-lt\"/><a:buAutoNum type=\"arabicParenR\"/></a:pPr>",
                                      "Cuatro")),
         2, {}},
        {prueba::Forma(2, "Flecha", "<a:xfrm rot=\"16200000\"><a:off x=\"3810000\" y=\"1841500\"/><a:ext cx=\"2339975\" cy=\"228600\"/></a:xfrm>"
                                    "<a:prstGeom prst=\"rightArrow\"><a:avLst/></a:prstGeom>") +
             prueba::Forma(3, "Rayas", "<a:xfrm><a:off x=\"457200\" y=\"4572000\"/><a:ext cx=\"1828800\" cy=\"914400\"/></a:xfrm>"
                                       "<a:prstGeom prst=\"stripedRightArrow\"><a:avLst/></a:prstGeom><a:ln><a:noFill/></a:ln>") +
             Caja(4, "Columnas", "", "<a:bodyPr wrap=\"square\" numCol=\"2\" spcCol=\"468000\"/><a:lstStyle/>" + par("", "a b c")) +
             Caja(5, "Arte", "", std::string("<a:bodyPr wrap=\"square\"/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\" sz=\"5400\" normalizeH=\"1\"/>") +
                                     "<a:t>Arte</a:t></a:r></a:p>") +
             Caja(6, "Saltos", "", std::string("<a:bodyPr wrap=\"square\"/><a:lstStyle/><a:p><a:r>") + r + "<a:t>Línea</a:t></a:r><a:br>" + r +
                                       "</a:br><a:r>" + r + "<a:t>dos</a:t></a:r></a:p><a:p><a:fld id=\"{B1A3C2D4-0000-4000-8000-000000000001}\" "
                                       "type=\"slidenum\">" + r + "<a:t>3</a:t></a:fld></a:p>"),
         5, {}},
    };
    return prueba::PresentacionBytes(d);
}

// Takes the attributes of the size element, in EMU, so a case can give the measures with or
// without a named type: 9144000 × 5715000 is 720 × 450 points, a ratio of 16 to 10.
std::string ConTamano(const char* sldSz) {
    prueba::PresentacionAMano d;
    d.tamano = std::string("<p:sldSz ") + sldSz + "/>";
    return prueba::PresentacionBytes(d);
}

// A valid presentation whose slide list is empty, to see what the editor does with it.
std::string SinDiapositivas() {
    prueba::PresentacionAMano d;
    d.diapositivas.clear();
    return prueba::PresentacionBytes(d);
}

// Six slides with what the second half of the model reads: transitions,
// a timing tree, a comment, links, a styled table and a custom show.
std::string Efectos() {
    const char* r = "<a:rPr lang=\"es-ES\" dirty=\"0\"/>";
    auto par = [&](const char* texto) { return std::string("<a:p><a:r>") + r + "<a:t>" + texto + "</a:t></a:r></a:p>"; };
    auto mapa = std::string("<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>");
    // One effect started by a click: three nested time nodes and the behaviour that makes the
    // target visible. It uses the ids from `id` to `id` + 3, so calls must be at least four apart.
    // `parrafo` is the 0-based paragraph the effect is for, or null for the whole shape.
    auto efecto = [](int id, int preset, int subtipo, int spid, const char* parrafo) {
        // Start and end are the same paragraph, so each effect brings in a single one.
        std::string tgt = "<p:spTgt spid=\"" + std::to_string(spid) + "\"" +
                          (parrafo ? std::string("><p:txEl><p:pRg st=\"") + parrafo + "\" en=\"" + parrafo + "\"/></p:txEl></p:spTgt>"
                                   : std::string("/>"));
        // Time node ids must be unique within the slide; they are counted up from the base given
        // by the caller.
        auto n = [&](int k) { return std::to_string(id + k); };
        return "<p:par><p:cTn id=\"" + n(0) + "\" fill=\"hold\"><p:stCondLst><p:cond delay=\"indefinite\"/></p:stCondLst><p:childTnLst>"
               "<p:par><p:cTn id=\"" + n(1) + "\" fill=\"hold\"><p:stCondLst><p:cond delay=\"0\"/></p:stCondLst><p:childTnLst>"
               "<p:par><p:cTn id=\"" + n(2) + "\" presetID=\"" + std::to_string(preset) + "\" presetClass=\"entr\" presetSubtype=\"" +
               std::to_string(subtipo) + "\" fill=\"hold\" grpId=\"0\" nodeType=\"clickEffect\"><p:stCondLst><p:cond delay=\"0\"/>"
               "</p:stCondLst><p:childTnLst><p:set><p:cBhvr><p:cTn id=\"" + n(3) + "\" dur=\"1\" fill=\"hold\"><p:stCondLst>"
               "<p:cond delay=\"0\"/></p:stCondLst></p:cTn><p:tgtEl>" + tgt + "</p:tgtEl><p:attrNameLst><p:attrName>style.visibility"
               "</p:attrName></p:attrNameLst></p:cBhvr><p:to><p:strVal val=\"visible\"/></p:to></p:set></p:childTnLst></p:cTn></p:par>"
               "</p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>";
    };
    // Ids 1 and 2 belong to the root and the main sequence, and the effects begin at 10, 20 and
    // 30. Shape 2 enters whole and shape 3 one paragraph at a time, which is why its entry in the
    // build list has build="p".
    std::string timing = "<p:timing><p:tnLst><p:par><p:cTn id=\"1\" dur=\"indefinite\" restart=\"never\" nodeType=\"tmRoot\">"
                         "<p:childTnLst><p:seq concurrent=\"1\" nextAc=\"seek\"><p:cTn id=\"2\" dur=\"indefinite\" nodeType=\"mainSeq\">"
                         "<p:childTnLst>" + efecto(10, 16, 42, 2, nullptr) + efecto(20, 2, 2, 3, "0") + efecto(30, 2, 2, 3, "1") +
                         "</p:childTnLst></p:cTn><p:prevCondLst><p:cond evt=\"onPrev\" delay=\"0\"><p:tgtEl><p:sldTgt/></p:tgtEl>"
                         "</p:cond></p:prevCondLst><p:nextCondLst><p:cond evt=\"onNext\" delay=\"0\"><p:tgtEl><p:sldTgt/></p:tgtEl>"
                         "</p:cond></p:nextCondLst></p:seq></p:childTnLst></p:cTn></p:par></p:tnLst><p:bldLst>"
                         "<p:bldP spid=\"2\" grpId=\"0\"/><p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/></p:bldLst></p:timing>";
    auto titulo = [&](const char* texto) { return prueba::Marcador(2, "Título 1", "type=\"title\"", {}, par(texto)); };
    const std::string caja = "<a:xfrm><a:off x=\"457200\" y=\"1600200\"/><a:ext cx=\"3657600\" cy=\"914400\"/></a:xfrm>"
                             "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
    prueba::PresentacionAMano d;
    // The last field of a slide is the XML that follows its shapes, and the format fixes the order
    // there: colour map, transition, timing. The tests count on these positions: effects on slide
    // 2, links on 3, a bare time on 4, a cut on 5 and the table on 6.
    d.diapositivas = {
        {titulo("Más"), 2, mapa + "<p:transition><p:plus/></p:transition>"},
        {titulo("Resumen") + prueba::Marcador(3, "Texto 2", "idx=\"1\"", {}, par("Uno") + par("Dos")), 2,
         mapa + "<p:transition><p:wipe dir=\"d\"/></p:transition>" + timing},
        {titulo("Enlaces") +
             prueba::Forma(3, "Texto", caja, {},
                           std::string("<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\"><a:hlinkClick r:id=\"rId9\" "
                                       "tooltip=\"Sitio\"/></a:rPr><a:t>web</a:t></a:r></a:p>")) +
             "<p:sp><p:nvSpPr><p:cNvPr id=\"4\" name=\"Regresar\"><a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=firstslide\"/>"
             "<a:hlinkHover r:id=\"\" action=\"ppaction://hlinkshowjump?jump=firstslide\"/></p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
             "<p:spPr><a:xfrm><a:off x=\"457200\" y=\"4572000\"/><a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm>"
             "<a:prstGeom prst=\"actionButtonReturn\"><a:avLst/></a:prstGeom></p:spPr></p:sp>",
         2, mapa + "<p:transition><p:blinds dir=\"horz\"/></p:transition>"},
        {titulo("Sin efecto"), 2, mapa + "<p:transition advTm=\"15000\"/>"},
        {titulo("Corte"), 2, mapa + "<p:transition><p:cut/></p:transition>"},
        {titulo("Tabla") +
             "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"3\" name=\"Tabla 2\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/>"
             "</p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"457200\" y=\"1600200\"/><a:ext cx=\"3657600\" "
             "cy=\"740000\"/></p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl>"
             "<a:tblPr firstRow=\"1\" bandRow=\"1\"><a:tableStyleId>{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}</a:tableStyleId></a:tblPr>"
             "<a:tblGrid><a:gridCol w=\"1828800\"/><a:gridCol w=\"1828800\"/></a:tblGrid><a:tr h=\"370840\"><a:tc><a:txBody><a:bodyPr/>"
             "<a:lstStyle/>" + par("Ciudad") + "</a:txBody><a:tcPr/></a:tc><a:tc><a:txBody><a:bodyPr/><a:lstStyle/>" + par("Días") +
             "</a:txBody><a:tcPr/></a:tc></a:tr><a:tr h=\"370840\"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/>" + par("Mérida") +
             "</a:txBody><a:tcPr/></a:tc><a:tc><a:txBody><a:bodyPr/><a:lstStyle/>" + par("4") +
             "</a:txBody><a:tcPr/></a:tc></a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>",
         2, mapa},
    };
    auto paq = opc::Paquete::DesdeMemoria(prueba::PresentacionBytes(d));
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The text on slide 3 already refers to rId9, so the relationship is added with that id and
    // not with the next free one.
    auto rels = paq.Xml("/ppt/slides/_rels/slide3.xml.rels").document_element();
    auto h = rels.append_child("Relationship");
    h.append_attribute("Id") = "rId9";
    h.append_attribute("Type") = (rel + "hyperlink").c_str();
    h.append_attribute("Target") = "http://www.ejemplo.mx/";
    // External marks the target as an address outside the package; otherwise it would be taken as
    // the path of a part.
    h.append_attribute("TargetMode") = "External";
    // A comment holds only the number of its author. The name is in this list, so authorId="0" in
    // the comment and id="0" here have to agree.
    opc::ParsearXmlSeguro(paq.NuevaXml("/ppt/commentAuthors.xml",
                                       "application/vnd.openxmlformats-officedocument.presentationml.commentAuthors+xml"),
                          prueba::Xml("p:cmAuthorLst", "<p:cmAuthor id=\"0\" name=\"Ana Ruiz\" initials=\"AR\" lastIdx=\"1\" clrIdx=\"0\"/>"),
                          "autores");
    // The authors belong to the presentation and the comments to a slide, so the two relationships
    // hang from different parts and their targets are relative to different folders.
    paq.AgregarRelacion("/ppt/presentation.xml", rel + "commentAuthors", "commentAuthors.xml");
    opc::ParsearXmlSeguro(paq.NuevaXml("/ppt/comments/comment1.xml",
                                       "application/vnd.openxmlformats-officedocument.presentationml.comments+xml"),
                          prueba::Xml("p:cmLst", "<p:cm authorId=\"0\" dt=\"2024-03-01T10:00:00.000\" idx=\"1\"><p:pos x=\"10\" y=\"10\"/>"
                                                 "<p:text>Revisar la fecha</p:text></p:cm>"),
                          "comentarios");
    paq.AgregarRelacion("/ppt/slides/slide1.xml", rel + "comments", "../comments/comment1.xml");
    // A custom show of slides 4 and 1 (relationships rId6 and rId3).
    auto raiz = paq.Xml("/ppt/presentation.xml").document_element();
    // The format fixes the order of the presentation's children, and custom shows go before the
    // default text style. That element has to exist: pugixml inserts nothing when the reference
    // node is empty.
    auto lista = raiz.insert_child_before("p:custShowLst", raiz.child("p:defaultTextStyle"));
    auto show = lista.append_child("p:custShow");
    show.append_attribute("name") = "Corto";
    show.append_attribute("id") = 0;
    auto sldLst = show.append_child("p:sldLst");
    // The order of the list is the order of the show, slide 4 before slide 1, and the test
    // compares it position by position.
    for (const char* id : {"rId6", "rId3"}) sldLst.append_child("p:sld").append_attribute("r:id") = id;
    return paq.AMemoria();
}

// Two SmartArt graphics written by the model: an organisation chart with an
// assistant in the content placeholder of slide 1, five ovals on slide 2.
const std::vector<std::string> kOrganigrama = {"ARMANDO K. B.", "LUCÍA R. M.", "JORGE P. S.", "ELENA G. V.",
                                               "VELMIRA T. C."};
// Compared in this order with the texts read back from slide 2, so both the order and the wording
// matter.
const std::vector<std::string> kOvalos = {"Uno", "Dos", "Tres", "Cuatro", "Cinco"};

// The graphics are made through the model and saved to a real file, since LibreOffice is given
// paths and not bytes.
void Diagramas(const std::filesystem::path& ruta) {
    prueba::PresentacionAMano d;
    // The content placeholder is the second shape of slide 1 and becomes the organisation chart;
    // slide 2 begins empty and gets its graphic as a new shape.
    d.diapositivas = {{prueba::Marcador(2, "Título 1", "type=\"title\"") + prueba::Marcador(3, "Marcador 2", "idx=\"1\""), 2, {}},
                      {"", 5, {}}};
    Presentation p("diagramas.pptx", prueba::PresentacionBytes(d));
    std::vector<NodoDeDiagrama> organigrama(kOrganigrama.size()), ovalos(kOvalos.size());
    for (std::size_t i = 0; i < kOrganigrama.size(); ++i) {
        organigrama[i].texto = kOrganigrama[i];
        // The first person is on level 1 and the rest below, on level 2.
        organigrama[i].nivel = i ? 2 : 1;
    }
    // The last name is the assistant. Five boxes and their four connectors are the 9 items
    // expected after the round trip.
    organigrama.back().asistente = true;
    for (std::size_t i = 0; i < kOvalos.size(); ++i) ovalos[i].texto = kOvalos[i];
    ConvertirEnSmartArt(p.Slides().Item(1).Shapes().Item(2), "orgChart1", organigrama);
    p.Slides().Item(2).Shapes().AddSmartArt("venn1", 120, 110, 480, 320, ovalos);
    p.SaveAs(ruta);
}

// One entry of a zip file, "" when it has none.
std::string EntradaDeZip(const std::filesystem::path& zip, const char* nombre) {
    int error = 0;
    zip_t* z = zip_open(zip.c_str(), ZIP_RDONLY, &error);
    if (!z) return "";
    std::string r;
    zip_stat_t st;
    // The entry's uncompressed size is needed first, to make the buffer the exact length.
    if (zip_stat(z, nombre, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, nombre, 0)) {
            r.resize(st.size);
            // A short read or an error, which libzip reports as -1, empties the result, so the
            // caller gets the complete entry or "" and never a part of it.
            if (zip_fread(f, r.data(), st.size) != static_cast<zip_int64_t>(st.size)) r.clear();
            zip_fclose(f);
        }
    }
    // Reached whether or not the entry was found, so an archive that was opened is also closed.
    zip_close(z);
    return r;
}

// The first of the shapes that is what `es` asks for.
std::optional<Shape> LaQue(const Shapes& formas, const std::function<bool(const Shape&)>& es) {
    // Shapes count from 1. The search ends at the first match; when nothing matches the caller
    // gets an empty optional and has to check it before use.
    for (long i = 1; i <= formas.Count(); ++i)
        if (es(formas.Item(i))) return formas.Item(i);
    return std::nullopt;
}

// The table of Efectos() given its style through the model.
std::string EstiloAplicado() {
    Presentation p("x.pptx", Efectos());
    // The result is used without a check, which relies on Efectos() having a table on slide 6. The
    // style is the one the table already names, so this file differs from efectos.pptx only in
    // what ApplyStyle writes.
    LaQue(p.Slides().Item(6).Shapes(), [](const Shape& f) { return f.HasTable(); })
        ->Table()
        .ApplyStyle("{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}");
    return p.Paquete().AMemoria();
}

// Starting LibreOffice is slow, so the files are written and converted once for the whole suite.
// The tests then read the copies in `salida_` through Guardada(), which opens each presentation
// the first time it is asked for.
class GuardadoPorLibreOffice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // googletest calls this before any test can be skipped, so without soffice it leaves at
        // once and SetUp() does the skipping.
        if (!soporte::HaySoffice(false)) return;
        carpeta_.emplace("slides_interop");
        // The file names are also the keys for Guardada(): the converter keeps the base name, so
        // the copy has the same name in the output folder.
        const std::pair<const char*, std::string> originales[] = {
            {"principal.pptx", Principal()},
            {"cuatro_tercios.pptx", ConTamano("cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"")},
            {"dieciseis_diez.pptx", ConTamano("cx=\"9144000\" cy=\"5715000\" type=\"screen16x10\"")},
            {"vertical.pptx", ConTamano("cx=\"6858000\" cy=\"9144000\"")},
            {"vacia.pptx", SinDiapositivas()},
            {"efectos.pptx", Efectos()},
            {"estilo_aplicado.pptx", EstiloAplicado()},
        };
        std::string archivos;
        // Every path is quoted and has a space before it, so the list can be put straight after
        // the last option of the command.
        for (auto& [nombre, bytes] : originales) archivos += " '" + carpeta_->Escribe(nombre, bytes).string() + "'";
        const auto diagramas = carpeta_->Ruta() / "diagramas.pptx";
        Diagramas(diagramas);
        archivos += " '" + diagramas.string() + "'";
        auto salida = carpeta_->Ruta() / "salida";
        // The output goes to a folder of its own because the converted files have the same names
        // as the originals.
        std::filesystem::create_directories(salida);
        // A profile inside the temporary folder keeps the conversion apart from the user's
        // settings and from an editor already running, which could otherwise take over the
        // request. The time limit ends a conversion that hangs.
        const std::string soffice = "timeout 240 soffice --headless --norestore -env:UserInstallation=file://" +
                                    (carpeta_->Ruta() / "perfil").string();
        // The files go in a single call, so the editor starts once for them, and the filter is
        // named in full so the format does not depend on the extension alone.
        std::string cmd = soffice + " --convert-to 'pptx:Impress MS PowerPoint 2007 XML' --outdir '" + salida.string() +
                          "'" + archivos + " >/dev/null 2>&1";
        // `salida_` is set only when the command succeeds. An empty path is how SetUp() knows that
        // the conversion failed.
        if (std::system(cmd.c_str()) == 0) salida_ = salida;
        // What the editor shows of the graphics: its own format keeps them as it imported them.
        cmd = soffice + " --convert-to odp --outdir '" + (salida / "odp").string() + "' '" + diagramas.string() +
              "' >/dev/null 2>&1";
        // A failure here does not stop the other tests: only the SmartArt test needs this file,
        // and it checks the path itself.
        if (std::system(cmd.c_str()) == 0) abiertos_ = salida / "odp" / "diagramas.odp";
    }
    // The open presentations go before the folder that holds their files, so none of them outlives
    // it.
    static void TearDownTestSuite() {
        abiertas_.clear();
        carpeta_.reset();
    }
    // Without soffice the tests are skipped; with soffice installed but no output they fail, so a
    // broken conversion cannot pass for a missing program.
    void SetUp() override {
        if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
        ASSERT_FALSE(salida_.empty()) << "LibreOffice no guardó las presentaciones";
    }
    // The presentation is opened once and shared by the tests that name it. Changes stay: one test
    // moves slide 3 of principal.pptx to another layout and another adds a shape to it, so the
    // shapes of that slide are looked up by name and not by position.
    static Presentation& Guardada(const std::string& nombre) {
        auto& p = abiertas_[nombre];
        // The map creates a null pointer for a new name, and that is what marks the file as not
        // opened yet.
        if (!p) p = std::make_unique<Presentation>(salida_ / nombre);
        return *p;
    }
    // Optional because the folder is created only when there is something to convert. The members
    // are static since they belong to the suite and not to one test.
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::filesystem::path salida_, abiertos_;
    static inline std::map<std::string, std::unique_ptr<Presentation>> abiertas_;
};

TEST_F(GuardadoPorLibreOffice, EveryUsedLayoutBecomesAMasterWithTwelveLayouts) {
    auto& p = Guardada("principal.pptx");
    // The three slides use three layouts, 1, 2 and 5, so at least three masters are expected.
    // Should there be fewer, the test stops here.
    ASSERT_GE(p.Designs().Count(), 3);
    for (long i = 1; i <= p.Designs().Count(); ++i) {
        EXPECT_EQ(p.Designs().Item(i).SlideMaster().CustomLayouts().Count(), 12) << i;
    }
    // The names are the editor's English ones, not those of the file it opened, so the check is on
    // a few known names and not on their positions.
    auto disenos = p.SlideMaster().CustomLayouts();
    std::vector<std::string> nombres;
    for (long i = 1; i <= disenos.Count(); ++i) nombres.push_back(disenos.Item(i).Name());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "Blank Slide"), nombres.end());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "Title Slide"), nombres.end());
}

TEST_F(GuardadoPorLibreOffice, LayoutTypesAsTheEditorWritesThem) {
    auto& p = Guardada("principal.pptx");
    // The title-and-content slide comes back on a blank layout; the editor's
    // "Title Only" and "Title, 2 Content" layouts keep their types.
    EXPECT_EQ(p.Slides().Item(2).Layout(), ppLayoutBlank);
    auto disenos = p.SlideMaster().CustomLayouts();
    std::map<std::string, long> tipos;
    // The types are collected by name because the order of the layouts is the editor's. A name
    // that is absent reads 0 from the map, which matches none of the constants compared below, so
    // the check fails.
    for (long i = 1; i <= disenos.Count(); ++i) tipos[disenos.Item(i).Name()] = disenos.Item(i).Tipo();
    EXPECT_EQ(tipos["Title Only"], ppLayoutTitleOnly);
    EXPECT_EQ(tipos["Title, 2 Content"], ppLayoutTwoObjects);
    EXPECT_EQ(tipos["Blank Slide"], ppLayoutBlank);
    // A slide moved to another layout as the editor names it reads its number.
    for (long i = 1; i <= disenos.Count(); ++i) {
        // Goes through the model's own layout change; the slide must then report the number of the
        // layout it points to. The change remains in the shared presentation.
        if (disenos.Item(i).Name() == "Title, 2 Content") p.Slides().Item(3).CustomLayout(disenos.Item(i));
    }
    EXPECT_EQ(p.Slides().Item(3).Layout(), ppLayoutTwoObjects);
}

TEST_F(GuardadoPorLibreOffice, ImportedThemeKeepsItsNameAndColours) {
    auto& p = Guardada("principal.pptx");
    // The slides now hang from different masters, yet each must still report the name of the
    // original theme.
    for (long i = 1; i <= p.Slides().Count(); ++i) EXPECT_EQ(p.Slides().Item(i).Design().Name(), "Oficina") << i;
    // Accent 3 is still the theme's colour.
    auto forma = p.Slides().Item(3).Shapes().AddShape(1, 0, 0, 10, 10);
    // Theme colour 7 is accent 3, as 5 is accent 1. A new shape is used because its colour is
    // resolved through the imported theme and not through something the editor wrote in the file.
    forma.Fill().ForeColor().ObjectThemeColor(7);
    // 9BBB59 with red in the lowest byte.
    EXPECT_EQ(forma.Fill().ForeColor().RGB(), 0x59BB9B);
}

TEST_F(GuardadoPorLibreOffice, PlaceholdersAreRenamedOtherShapesKeepTheirNames) {
    auto& p = Guardada("principal.pptx");
    auto shapes = p.Slides().Item(2).Shapes();
    ASSERT_GE(shapes.Count(), 2);
    // rfind with position 0 can only match at the start, so this asks whether the name begins with
    // the prefix; the number after it is left open.
    EXPECT_EQ(shapes.Item(1).Name().rfind("PlaceHolder ", 0), 0u) << shapes.Item(1).Name();
    // Looking the arrow up by its name is itself the check: a renamed shape would give an error
    // here.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").Type(), msoAutoShape);
}

// Not in what was measured before: the editor writes the text boxes of a
// file it opened as autoshapes (no txBox mark), so they read as Type 1.
TEST_F(GuardadoPorLibreOffice, TextBoxesOfTheFileComeBackAsAutoshapes) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").Type(), msoAutoShape);
    // The geometry is still the rectangle that Caja() wrote; only the mark that made it a text box
    // is gone.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").AutoShapeType(), 1);
}

TEST_F(GuardadoPorLibreOffice, TextKeepsItsInheritedFormatNowWrittenOnEveryRun) {
    auto& p = Guardada("principal.pptx");
    auto t = p.Slides().Item(1).Shapes().Item(1).TextFrame().TextRange();
    EXPECT_EQ(t.Text(), "Viajes");
    // The run in the original has no size or font, so 44 and Cambria can only have come from what
    // it inherited there.
    EXPECT_EQ(t.Font().Size(), 44);
    EXPECT_EQ(t.Font().Name(), "Cambria");
    auto cuerpo = p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    // The first two levels of the body text, 32 and 28 points, also inherited in the original.
    EXPECT_EQ(cuerpo.Paragraphs(1).Font().Size(), 32);
    EXPECT_EQ(cuerpo.Paragraphs(2).Font().Size(), 28);
}

TEST_F(GuardadoPorLibreOffice, GeometryInHundredthsOfAMillimetreReadsAsMeasured) {
    auto& p = Guardada("principal.pptx");
    auto f = p.Slides().Item(3).Shapes().Item("Flecha");
    // A hundredth of a millimetre is 360 EMU, and half an eighth of a point is 793.75. A length
    // that was a whole number of eighths can therefore drift by two of the editor's units, 720
    // EMU, and still read the same.
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 145);
    EXPECT_EQ(f.Width(), 184.25);
    EXPECT_EQ(f.Height(), 18);
    // The original rot="16200000" is 270 degrees.
    EXPECT_EQ(f.Rotation(), 270);
}

TEST_F(GuardadoPorLibreOffice, PresetsFromTheFileKeepTheirGeometry) {
    auto& p = Guardada("principal.pptx");
    // The same numbers that the preset table gives: rightArrow is 33 and stripedRightArrow is 49.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").AutoShapeType(), 33);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Rayas").AutoShapeType(), 49);
}

TEST_F(GuardadoPorLibreOffice, NoOutlineIsALineWithoutFill) {
    auto& p = Guardada("principal.pptx");
    // "Rayas" had an explicit line without fill and "Flecha" was written with no line element.
    // Both must read as having no visible outline after the editor has saved them.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Rayas").Line().Visible(), msoFalse);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").Line().Visible(), msoFalse);
}

TEST_F(GuardadoPorLibreOffice, SlideSizeLosesItsTypeAndReadsByItsMeasures) {
    // Only the measures are left to tell the size: 9144000 × 6858000 EMU is the 4:3 screen and
    // 9144000 × 5715000 the 16:10 one.
    EXPECT_EQ(Guardada("cuatro_tercios.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen);
    EXPECT_EQ(Guardada("dieciseis_diez.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen16x10);
    EXPECT_EQ(Guardada("vertical.pptx").PageSetup().SlideOrientation(), msoOrientationVertical);
    // The upright page has the 4:3 measures exchanged. It keeps the same size name, and the
    // orientation alone says that it is turned.
    EXPECT_EQ(Guardada("vertical.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen);
}

TEST_F(GuardadoPorLibreOffice, APresentationWithoutSlidesGetsOne) {
    EXPECT_EQ(Guardada("vacia.pptx").Slides().Count(), 1);
}

// The slide-number field is stored as "<number>": it reads as the number shown.
TEST_F(GuardadoPorLibreOffice, LineBreaksAndFieldsAreKept) {
    auto& p = Guardada("principal.pptx");
    // The line break within the paragraph reads as \v, the end of the paragraph as \r, and the
    // field as the number of its slide, the third.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").TextFrame().TextRange().Text(), "Línea\vdos\r3");
}

TEST_F(GuardadoPorLibreOffice, BulletsLevelsAndColumnsAsTheProgramReadsThem) {
    auto& p = Guardada("principal.pptx");
    auto cuerpo = p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    // The file's lvl="1" counts from 0, while the program counts levels from 1.
    EXPECT_EQ(cuerpo.Paragraphs(2).IndentLevel(), 2);
    // The symbol font's "q" comes back as U+F071 and still reads 113.
    EXPECT_EQ(cuerpo.Paragraphs(3).ParagraphFormat().Bullet().Character(), 113);
    EXPECT_EQ(cuerpo.Paragraphs(4).ParagraphFormat().Bullet().Type(), ppBulletNumbered);
    // Style 2 is the Arabic number followed by a closing parenthesis, arabicParenR in the file.
    EXPECT_EQ(cuerpo.Paragraphs(4).ParagraphFormat().Bullet().Style(), 2);
    auto columnas = p.Slides().Item(3).Shapes().Item("Columnas").TextFrame2().Column();
    EXPECT_EQ(columnas.Number(), 2);
    // 468000 EMU ÷ 12700 is 36.8504 points; the tolerance allows for the editor's rounding.
    EXPECT_NEAR(columnas.Spacing(), 36.85, 0.01);
}

TEST_F(GuardadoPorLibreOffice, NormalizedHeightIsDropped) {
    auto& p = Guardada("principal.pptx");
    // The run was written with normalizeH="1". The editor does not write that attribute back,
    // while the size of 54 points survives.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Arte").TextEffect().NormalizedHeight(), msoFalse);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Arte").TextEffect().FontSize(), 54);
}

}  // namespace

// ---------------------------------------------------------------- the second half of the model

TEST_F(GuardadoPorLibreOffice, TransitionsKeepTheirEffectsCutAndUntimedEffectsAreLost) {
    auto& p = Guardada("efectos.pptx");
    // The cases below address slides by number, so the test stops if the count is different.
    ASSERT_EQ(p.Slides().Count(), 6);
    struct Caso {
        long diapositiva, efecto, enTiempo;
    };
    // Plus, wipe down and blinds horizontal as written; a transition
    // without an effect loses its time, a cut is not written at all.
    const Caso casos[] = {{1, 3851, 0}, {2, 2820, 0}, {3, 769, 0}, {4, 0, 0}, {5, 0, 0}};
    for (auto& c : casos) {
        auto t = p.Slides().Item(c.diapositiva).SlideShowTransition();
        EXPECT_EQ(t.EntryEffect(), c.efecto) << c.diapositiva;
        // Slide 4 went in with advTm="15000" and still must read as not advancing by time.
        EXPECT_EQ(t.AdvanceOnTime(), c.enTiempo) << c.diapositiva;
    }
}

TEST_F(GuardadoPorLibreOffice, EntranceEffectsAndParagraphTargetsSurvive) {
    auto formas = Guardada("efectos.pptx").Slides().Item(2).Shapes();
    EXPECT_EQ(formas.Item(1).AnimationSettings().Animate(), msoTrue);
    // Preset 16 with subtype 42 reads as 3585, and preset 2 with subtype 2, on the second shape,
    // as 3331: the identifiers Efectos() wrote must survive for these numbers to come out.
    EXPECT_EQ(formas.Item(1).AnimationSettings().EntryEffect(), 3585);
    EXPECT_EQ(formas.Item(2).AnimationSettings().EntryEffect(), 3331);
    // The second shape has one effect for each of its two paragraphs. The model must see them as a
    // single animation by first-level paragraphs.
    EXPECT_EQ(formas.Item(2).AnimationSettings().TextLevelEffect(), ppAnimateByFirstLevel);
}

TEST_F(GuardadoPorLibreOffice, CommentsKeepTextAndAuthorAndComeBackAtTheOrigin) {
    auto cs = Guardada("efectos.pptx").Slides().Item(1).Comments();
    ASSERT_EQ(cs.Count(), 1);
    // The text is in the slide's comments part and the author's name in the presentation's list,
    // so both parts and the number joining them have to survive.
    EXPECT_EQ(cs.Item(1).Text(), "Revisar la fecha");
    EXPECT_EQ(cs.Item(1).Author(), "Ana Ruiz");
    // The comment was written at position 10, 10; the editor does not keep it.
    EXPECT_DOUBLE_EQ(cs.Item(1).Left(), 0);
    EXPECT_DOUBLE_EQ(cs.Item(1).Top(), 0);
}

TEST_F(GuardadoPorLibreOffice, LinksKeepTheirTargetAndClickActionNotTipOrMouseOver) {
    auto formas = Guardada("efectos.pptx").Slides().Item(3).Shapes();
    // The two shapes are recognised by what they are, not by position, since the editor decides
    // what else the slide holds.
    std::optional<Shape> texto, boton;
    for (long i = 1; i <= formas.Count(); ++i) {
        auto f = formas.Item(i);
        if (f.HasTextFrame() && f.TextFrame().TextRange().Text() == "web") texto = f;
        // What is left after ruling out rectangles, placeholders and text boxes is the action
        // button, whatever preset the editor gave it.
        if (f.AutoShapeType() != 1 && !f.EsMarcador() && f.Type() != msoTextBox) boton = f;
    }
    // Both must have been found before they are dereferenced below.
    ASSERT_TRUE(texto && boton);
    // A text link belongs to a run, so it is asked of a character and not of the whole shape.
    auto h = texto->TextFrame().TextRange().Characters(1, 1).ActionSettings(ppMouseClick).Hyperlink();
    EXPECT_EQ(h.Address(), "http://www.ejemplo.mx/");
    // The original link had the tip "Sitio"; it comes back without one.
    EXPECT_EQ(h.ScreenTip(), "");
    EXPECT_EQ(boton->ActionSettings(ppMouseClick).Action(), ppActionFirstSlide);
    // The button was written with the same action for the click and for the mouse over it. Only
    // the click survives.
    EXPECT_EQ(boton->ActionSettings(ppMouseOver).Action(), ppActionNone);
}

TEST_F(GuardadoPorLibreOffice, TablesLoseTheirStyleIdentifier) {
    auto formas = Guardada("efectos.pptx").Slides().Item(6).Shapes();
    std::optional<Shape> tabla;
    for (long i = 1; i <= formas.Count(); ++i)
        if (formas.Item(i).HasTable()) tabla = formas.Item(i);
    // Stops the test before the empty optional is used.
    ASSERT_TRUE(tabla);
    // Row first, then column: the first cell under the header. The content shows that it is the
    // same table before its style is checked.
    EXPECT_EQ(tabla->Table().Cell(2, 1).Shape().TextFrame().TextRange().Text(), "Mérida");
    // The original table named a style; without the identifier the name reads empty and not as an
    // error.
    EXPECT_EQ(tabla->Table().Style().Name(), "");
}

// With the style's definition in the table styles part (written by
// ApplyStyle) the editor draws the style, and writes its look as the
// cells' own: the header row in the accent (accent 3, 9BBB59), the first
// band tinted. A table with the identifier alone comes back unfilled.
TEST_F(GuardadoPorLibreOffice, AnAppliedBuiltInStyleIsDrawnFromItsDefinition) {
    // Gives one entry per table row, taken from its first cell: the fill colour in lower case,
    // "ninguno" for an explicit noFill, and an empty text when the cell says nothing. The last two
    // are kept apart because only the first of them is a decision written in the file.
    auto rellenos = [](Presentation& p) {
        pugi::xml_document doc;
        // The slide's XML is parsed again, apart from the model, so that the check sees the cell
        // properties as the editor wrote them. load_string copies the text, so the temporary bytes
        // may go.
        doc.load_string(p.Paquete().Bytes(p.Slides().Item(6).Parte()).c_str());
        std::vector<std::string> r;
        for (auto tr : doc.select_nodes("//a:tr")) {
            auto tcPr = tr.node().child("a:tc").child("a:tcPr");
            std::string relleno;
            if (auto f = tcPr.child("a:solidFill")) {
                auto c = f.first_child();
                relleno = c.attribute("val").as_string();
                // Letter case in hexadecimal colours carries no meaning. The cast to unsigned char
                // is needed because tolower is undefined for negative values.
                for (auto& ch : relleno) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            } else if (tcPr.child("a:noFill")) {
                relleno = "ninguno";
            }
            r.push_back(relleno);
        }
        return r;
    };
    auto conEstilo = rellenos(Guardada("estilo_aplicado.pptx"));
    ASSERT_EQ(conEstilo.size(), 2u);
    // The accent may be written as a theme reference or as its colour; either one means that the
    // header was drawn with the style.
    EXPECT_TRUE(conEstilo[0] == "accent3" || conEstilo[0] == "9bbb59") << conEstilo[0];
    // For the banded row it is enough that some fill was written, since the exact tint is the
    // editor's calculation.
    EXPECT_NE(conEstilo[1], "ninguno");
    EXPECT_NE(conEstilo[1], "");
    // The contrast that gives the test its meaning: the same table with the identifier alone comes
    // back with both rows explicitly unfilled.
    EXPECT_EQ(rellenos(Guardada("efectos.pptx")), (std::vector<std::string>{"ninguno", "ninguno"}));
}

TEST_F(GuardadoPorLibreOffice, CustomShowsPointToTheSameSlidesAndNoNotesMasterIsWritten) {
    auto& p = Guardada("efectos.pptx");
    auto shows = p.SlideShowSettings().NamedSlideShows();
    ASSERT_EQ(shows.Count(), 1);
    EXPECT_EQ(shows.Item(1).Name(), "Corto");
    // Written as slides 4 and 1. The identifiers are compared with those of the slides in the
    // saved file, so the test holds even if the editor has given them new ones.
    auto ids = shows.Item("Corto").SlideIDs();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], p.Slides().Item(4).SlideID());
    EXPECT_EQ(ids[1], p.Slides().Item(1).SlideID());
    // The original had no notes master and the saved file has none either; its footer can still be
    // read, as empty text.
    EXPECT_FALSE(p.NotesMaster().Existe());
    EXPECT_EQ(p.NotesMaster().HeadersFooters().Footer().Text(), "");
}

// The editor imports a graphic as a group of its drawn shapes, texts and
// all, and writes the diagram's parts back as they were; a graphic held in a
// content placeholder comes back outside it.
TEST_F(GuardadoPorLibreOffice, SmartArtIsImportedAsAGroupAndItsPartsWrittenBack) {
    // SetUp() checks only the .pptx conversion, so the .odp one is checked here.
    ASSERT_FALSE(abiertos_.empty()) << "LibreOffice no convirtió los diagramas";
    pugi::xml_document contenido;
    // A missing entry arrives as an empty text, which pugixml does not accept as a document, so
    // this also covers an archive without content.xml.
    ASSERT_TRUE(contenido.load_string(EntradaDeZip(abiertos_, "content.xml").c_str()));
    const std::vector<std::vector<std::string>> esperados = {kOrganigrama, kOvalos};
    // local-name() makes the search independent of the namespace prefixes in the file.
    auto paginas = contenido.select_nodes("//*[local-name()='page']");
    ASSERT_EQ(paginas.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        // The first group of the page is the imported graphic, since the rest of slide 1 is only a
        // title and slide 2 has nothing else.
        auto grupo = paginas[i].node().select_node(".//*[local-name()='g']").node();
        ASSERT_TRUE(grupo);
        std::vector<std::string> textos;
        for (auto t : grupo.select_nodes(".//*[local-name()='p']")) {
            std::string texto;
            // The text of a paragraph may be split over several elements, so its pieces are joined
            // before comparing.
            for (auto n : t.node().select_nodes(".//text()")) texto += n.node().value();
            // Paragraphs without text are left out, so that only the boxes with a name or label
            // count.
            if (!texto.empty()) textos.push_back(texto);
        }
        EXPECT_EQ(textos, esperados[i]);
    }
    // From here on the test reads the other output, the .pptx the editor wrote back, where the
    // graphics must still be SmartArt.
    auto& p = Guardada("diagramas.pptx");
    const long tipos[] = {msoDiagramOrgChart, msoDiagramVenn};
    // Five boxes and four connectors for the organisation chart; five ovals and no connectors for
    // the other.
    const long items[] = {9, 5};
    for (long i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        std::optional<Shape> grafico;
        auto formas = p.Slides().Item(i).Shapes();
        for (long k = 1; k <= formas.Count(); ++k)
            if (formas.Item(k).HasSmartArt()) grafico = formas.Item(k);
        ASSERT_TRUE(grafico);
        // The chart on slide 1 went in as a placeholder, so this also shows that it came out of
        // it.
        EXPECT_EQ(grafico->Type(), msoSmartArt);
        EXPECT_EQ(grafico->Diagram().Type(), tipos[i - 1]);
        EXPECT_EQ(grafico->GroupItems().Count(), items[i - 1]);
        std::vector<std::string> textos;
        // These texts come from the nodes of the diagram and not from its drawn shapes, so they
        // show that the data part survived as well.
        for (auto& n : NodosDeDiagrama(*grafico)) textos.push_back(n.texto);
        EXPECT_EQ(textos, esperados[static_cast<std::size_t>(i - 1)]);
    }
}

// ---------------------------------------------------------------- changes made in the editor

namespace {

// Three titled slides whose ids do not start at 256 (300, 410, 520), the
// first with a transition; the saved copies of the changes a candidate
// makes in the editor (tests/slides/items/impress_candidato.py plays them,
// one editor for all).
std::string TresDiapositivas() {
    const char* r = "<a:rPr lang=\"es-ES\" dirty=\"0\"/>";
    auto titulo = [&](const char* texto) {
        return prueba::Marcador(2, "Título 1", "type=\"title\"", {}, std::string("<a:p><a:r>") + r + "<a:t>" + texto + "</a:t></a:r></a:p>");
    };
    const std::string mapa = "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>";
    prueba::PresentacionAMano d;
    d.diapositivas = {{titulo("Uno"), 2, mapa + "<p:transition><p:plus/></p:transition>"}, {titulo("Dos"), 2, {}},
                      {titulo("Tres"), 2, {}}};
    auto paq = opc::Paquete::DesdeMemoria(prueba::PresentacionBytes(d));
    // Their layout has date and footer placeholders: the editor takes a
    // layout's placeholders as its master's, and a slide's footer needs one.
    pugi::xml_document marcadores;
    // The two placeholders are parsed inside a p:spTree root that declares the namespaces and
    // serves only as a wrapper; its children alone are copied.
    opc::ParsearXmlSeguro(marcadores,
                          prueba::Xml("p:spTree", prueba::Marcador(4, "Fecha 3", "type=\"dt\" sz=\"half\" idx=\"10\"",
                                                                   "457200 6356350 2133600 365125") +
                                                      prueba::Marcador(5, "Pie de página 4", "type=\"ftr\" sz=\"quarter\" idx=\"11\"",
                                                                       "3124200 6356350 2895600 365125")),
                          "marcadores");
    // The second layout is the one the three slides use, so adding the placeholders there is
    // enough. append_copy makes deep copies, which no longer depend on the temporary document.
    auto arbol = paq.Xml("/ppt/slideLayouts/slideLayout2.xml").document_element().child("p:cSld").child("p:spTree");
    for (auto m : marcadores.document_element().children()) arbol.append_copy(m);
    // Gives 300, 410 and 520. The numbers are far from the 256 where the editor begins, so a test
    // can see whether they were renumbered.
    long id = 300;
    for (auto e : paq.Xml("/ppt/presentation.xml").document_element().child("p:sldIdLst").children("p:sldId")) {
        e.attribute("id") = id;
        id += 110;
    }
    return paq.AMemoria();
}

// The changes are played once for the whole suite by a script that drives the editor. It receives
// the starting file, the output folder, a profile and a JSON text that lists, for each output, its
// origin and its steps; the tests then open the results by name.
class TrabajadoEnElEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_.emplace("slides_editor_interop");
        const auto base = carpeta_->Escribe("tres.pptx", TresDiapositivas());
        // Scenario 1008 has to exist in that list: the search result is used without a check.
        const auto organigrama = carpeta_->Escribe(
            "organigrama.pptx", escenarios_diapo::Construye(*escenarios_diapo::Busca("ESCENARIOS", 1008)));
        {
            // The count of drawn shapes is noted before the editor touches the file, to compare it
            // later. The block closes this presentation before the script starts.
            Presentation p(organigrama);
            if (auto d = LaQue(p.Slides().Item(1).Shapes(), [](const Shape& f) { return f.HasSmartArt(); }))
                original9_ = d->GroupItems().Count();
        }
        // Builds one JSON entry. The path and the steps are inserted as they are, so the path must
        // not hold characters that JSON would need escaped, and `pasos` has to be a complete JSON
        // array.
        const auto desde = [](const std::filesystem::path& origen, const std::string& pasos) {
            return "{\"origen\": \"" + origen.string() + "\", \"pasos\": " + pasos + "}";
        };
        // The keys are the names the tests pass to Guardada(), and each becomes one .pptx file.
        // Except for the chart, the origins are the same three slides, so a step in one output
        // cannot affect another. The custom show lists slide 3 before slide 1 on purpose.
        const std::string salidas =
            "{\"sonido\": " + desde(base, R"([{"sonido": 1, "archivo": "explos.wav"}])") +
            ", \"comentario\": " + desde(base, R"([{"comenta": 2, "texto": "Revisar"}])") +
            ", \"comentario_api\": " + desde(base, R"([{"comenta_api": 2, "autor": "Ana Ruiz", "texto": "Sin fecha"}])") +
            ", \"pie\": " + desde(base, R"([{"pie": 2, "texto": "Pie de la diapositiva", "fecha": true}])") +
            ", \"hoja\": " + desde(base, R"([{"hoja_incrustada": 3}])") +
            ", \"personalizada\": " + desde(base, R"([{"personalizada": "Corto", "diapositivas": [3, 1]}])") +
            ", \"organigrama\": " + desde(organigrama, R"([{"borra_en_grupo": 1, "forma": 2, "hijo": 5}])") + "}";
        salida_ = carpeta_->Ruta() / "salida";
        std::filesystem::create_directories(salida_);
        const auto guion = std::filesystem::path(TERVOXA_SOURCE_DIR) / "tests/slides/items/impress_candidato.py";
        // Starts as a failure, so the result counts as good only if the call reports a state of 0.
        int estado = -1;
        // Error output is joined to the normal one so that SetUp() can show what the script said
        // when it fails.
        salidaDelGuion_ = soporte::Salida("timeout 240 /usr/bin/python3 " + soporte::Comillas(guion.string()) + " " +
                                              soporte::Comillas(base.string()) + " " + soporte::Comillas(salida_.string()) +
                                              " " + soporte::Comillas(soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil").string()) +
                                              " " + soporte::Comillas(salidas) + " 2>&1",
                                          &estado);
        // The folder path is set before the script runs, so it is emptied after a failure; an
        // empty path makes the tests fail with the script's output.
        if (estado != 0) salida_.clear();
    }
    static void TearDownTestSuite() {
        // The presentations are released before the folder with their files is removed.
        abiertas_.clear();
        carpeta_.reset();
    }
    // A missing program skips the test, while a script that failed makes it fail and prints its
    // output.
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_FALSE(salida_.empty()) << "el editor no guardó las presentaciones: " << salidaDelGuion_;
    }
    // Names are given without extension, as in the keys of the JSON text. The file is opened on
    // first use and kept for later calls.
    static Presentation& Guardada(const std::string& nombre) {
        auto& p = abiertas_[nombre];
        if (!p) p = std::make_unique<Presentation>(salida_ / (nombre + ".pptx"));
        return *p;
    }
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::filesystem::path salida_;
    static inline std::string salidaDelGuion_;
    // Stays 0 when the scenario has no SmartArt, a value that the test on the deleted box rules
    // out.
    static inline long original9_ = 0;
    static inline std::map<std::string, std::unique_ptr<Presentation>> abiertas_;
};

}  // namespace

TEST_F(TrabajadoEnElEditor, ASoundPickedFromTheEditorsListIsEmbeddedAsExplosWav) {
    auto& p = Guardada("sonido");
    auto sonido = p.Slides().Item(1).SlideShowTransition().SoundEffect();
    EXPECT_EQ(sonido.Type(), ppSoundFile);
    EXPECT_EQ(sonido.Name(), "explos.wav");
    // A WAV file begins with RIFF, so the sound itself is in the package and not just its name.
    EXPECT_EQ(p.Paquete().Bytes("/ppt/media/explos.wav").substr(0, 4), "RIFF");
    EXPECT_EQ(p.Slides().Item(1).SlideShowTransition().EntryEffect(), ppEffectPlusOut);  // the effect is kept
}

TEST_F(TrabajadoEnElEditor, ACommentTheCandidateAddsIsPlacedAtTheOrigin) {
    auto cs = Guardada("comentario").Slides().Item(2).Comments();
    ASSERT_EQ(cs.Count(), 1);
    EXPECT_EQ(cs.Item(1).Text(), "Revisar");
    EXPECT_DOUBLE_EQ(cs.Item(1).Left(), 0);
    EXPECT_DOUBLE_EQ(cs.Item(1).Top(), 0);
    // A comment added in the editor carries its date, unlike the one made through the programming
    // interface in the next test.
    EXPECT_TRUE(cs.Item(1).DateTime().has_value());
}

TEST_F(TrabajadoEnElEditor, ACommentMadeThroughTheInterfaceWithoutADateReadsAsNoDate) {
    auto& p = Guardada("comentario_api");
    auto cs = p.Slides().Item(2).Comments();
    ASSERT_EQ(cs.Count(), 1);
    EXPECT_EQ(cs.Item(1).Author(), "Ana Ruiz");
    EXPECT_EQ(cs.Item(1).Text(), "Sin fecha");
    EXPECT_FALSE(cs.Item(1).DateTime().has_value());
    // The comments part is reached from the slide through its relationship, so the test does not
    // depend on the file name the editor chose.
    auto parte = p.Relacionada(p.Slides().Item(2).Parte(), "comments");
    ASSERT_TRUE(parte);
    // The editor does write a dt attribute, but filled with zeros. That is no date on the
    // calendar, so the model must give an empty value instead of an error.
    EXPECT_NE(p.Paquete().Bytes(*parte).find("dt=\"00-00-00T00:00:00.000000000\""), std::string::npos);
}

TEST_F(TrabajadoEnElEditor, ADeletedSmartArtBoxIsBackAndTheDiagramLeavesItsPlaceholder) {
    // Looked for by its content, because the editor may change the name and position of the
    // graphic.
    auto diagrama = LaQue(Guardada("organigrama").Slides().Item(1).Shapes(), [](const Shape& f) { return f.HasSmartArt(); });
    ASSERT_TRUE(diagrama);
    // The script deleted one child of the group, yet the count equals the one before: the editor
    // wrote the diagram's parts back as they were, without the deletion.
    EXPECT_EQ(diagrama->GroupItems().Count(), original9_);
    // Fixes the number itself, so that two equal but empty counts could not pass.
    EXPECT_EQ(original9_, 9);
    EXPECT_EQ(diagrama->Type(), msoSmartArt);  // 14 in the scenario
    EXPECT_FALSE(diagrama->EsMarcador());
}

TEST_F(TrabajadoEnElEditor, ASpreadsheetEmbeddedInTheEditorIsAnExcelSheet12) {
    // Found by its type, since the object did not exist in the starting file and its name is the
    // editor's.
    auto objeto = LaQue(Guardada("hoja").Slides().Item(3).Shapes(),
                        [](const Shape& f) { return f.Type() == msoEmbeddedOLEObject; });
    ASSERT_TRUE(objeto);
    EXPECT_EQ(objeto->OLEFormat().ProgId(), "Excel.Sheet.12");
    EXPECT_EQ(objeto->OLEFormat().ShowAsIcon(), msoFalse);
}

TEST_F(TrabajadoEnElEditor, AFooterAndADateSetOnASlideBecomeSlidePlaceholders) {
    auto& p = Guardada("pie");
    auto s = p.Slides().Item(2);
    EXPECT_EQ(s.HeadersFooters().Footer().Visible(), msoTrue);
    EXPECT_EQ(s.HeadersFooters().Footer().Text(), "Pie de la diapositiva");
    EXPECT_EQ(s.HeadersFooters().DateAndTime().Visible(), msoTrue);
    // The XML of the slide is searched as well, to show that the placeholders are on the slide and
    // not only inherited from its layout.
    auto xml = p.Paquete().Bytes(s.Parte());
    EXPECT_NE(xml.find("type=\"ftr\""), std::string::npos);
    EXPECT_NE(xml.find("type=\"dt\""), std::string::npos);
    EXPECT_NE(xml.find("<a:fld"), std::string::npos);  // the date as a field
    EXPECT_EQ(p.Slides().Item(1).HeadersFooters().Footer().Visible(), msoFalse);  // only that slide
}

TEST_F(TrabajadoEnElEditor, CustomShowSlideIdsAreRenumberedFrom256AndStillPointToTheirSlides) {
    auto& p = Guardada("personalizada");
    ASSERT_EQ(p.Slides().Count(), 3);
    // The file went in with 300, 410 and 520 and comes back with 256, 257 and 258.
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(p.Slides().Item(i).SlideID(), 255 + i) << i;
    auto shows = p.SlideShowSettings().NamedSlideShows();
    ASSERT_EQ(shows.Count(), 1);
    auto ids = shows.Item("Corto").SlideIDs();
    ASSERT_EQ(ids.size(), 2u);
    // The show was defined as slides 3 and 1, so it must now hold 258 and then 256: its references
    // follow the new numbers and keep their order.
    EXPECT_EQ(ids[0], p.Slides().Item(3).SlideID());
    EXPECT_EQ(ids[1], p.Slides().Item(1).SlideID());
    // The third slide still has its own title, so the match above is with the same slide and not
    // with another that took its number.
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item(1).TextFrame().TextRange().Text(), "Tres");
}
