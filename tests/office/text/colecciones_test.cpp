// The remaining collections: tables of contents and their format, mail
// merge settings, sub-documents of a master document, building-block
// entries of a template deleted and saved.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// The trailing blank inside the first literal keeps the two declarations apart, because adjacent
// literals are joined with nothing between them. Both prefixes must be on the root of each
// hand-written part: w for its elements and r for the r:id attributes that point at relationships.
constexpr const char* kNsW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Callers pass just the last word of a relationship type, such as "settings" or "subDocument", and
// the shared prefix in xml::kRel completes it.
std::string Relacion(std::string_view nombre) {
    std::string t(xml::kRel);
    t += nombre;
    return t;
}

TEST(Colecciones, TablesOfContentsAndTheirFormat) {
    // The field opens in one paragraph and closes in the next, so the index has to be followed
    // across a paragraph mark. Its result starts after the "separate" character; the TOC
    // instruction before it must not appear in the text read.
    const std::string indice =
        "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> TOC \\o \"1-3\" \\h </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>Capítulo 1</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Capítulo 2</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
    struct Caso {
        const char* nombre;
        std::string toc1;
        long formato;
    };
    // The format is recognised from the character properties of the "toc 1" style, and the whole
    // combination has to match. Bold with small capitals is wdTOCFancy, but adding italic to the
    // same pair, as the last row does, falls back to wdTOCTemplate, the result for a style with no
    // properties.
    const Caso casos[] = {
        {"sin estilo", "", wdTOCTemplate},
        {"negrita y versalitas", "<w:rPr><w:b/><w:smallCaps/></w:rPr>", wdTOCFancy},
        {"negrita y mayúsculas", "<w:rPr><w:b/><w:caps/></w:rPr>", wdTOCClassic},
        {"cursiva", "<w:rPr><w:i/></w:rPr>", wdTOCSimple},
        {"negrita, cursiva y versalitas", "<w:rPr><w:b/><w:i/><w:smallCaps/></w:rPr>", wdTOCTemplate},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        // The style id is TDC1 while the name is "toc 1", so a lookup that expected the id TOC1
        // would miss the style.
        std::string estilo = "<w:style w:type=\"paragraph\" w:styleId=\"TDC1\"><w:name w:val=\"toc 1\"/>" + c.toc1 + "</w:style>";
        auto& d = app.Documents().Open("I.docx", prueba::DocumentoAMano(prueba::P("Inicio") + indice, estilo));
        auto indices = d.TablesOfContents();
        ASSERT_EQ(indices.Count(), 1);
        // The range leaves out the paragraph "Inicio" before the field. It also ends without a \r,
        // because the field's end character comes before the second paragraph's own mark.
        EXPECT_EQ(indices.Item(1).Range().Text(), "Capítulo 1\rCapítulo 2");
        EXPECT_EQ(indices.Format(), c.formato);
    }
    Application app;
    auto& d = app.Documents().Open("I.docx", prueba::DocumentoAMano(prueba::P("Sin índice")));
    EXPECT_EQ(d.TablesOfContents().Count(), 0);
    // An index into an empty collection must raise the error for a missing member instead of
    // returning an empty table of contents.
    EXPECT_EQ(NumeroDeError([&] { d.TablesOfContents().Item(1); }), errt::MiembroInexistente);
}

TEST(Colecciones, MailMergeFromTheSettings) {
    struct Caso {
        const char* nombre;
        std::string combinacion;
        long principal, tipo;
        const char* fuente;
        const char* consulta;
    };
    // The source relationship is added to the package in every case, so the first two rows prove
    // that it counts for nothing until a w:dataSource refers to it. In the last row the w:odso
    // element decides the type and the absent query reads as an empty string.
    const Caso casos[] = {
        {"ninguna", "", wdNotAMergeDocument, wdNoMergeInfo, "", ""},
        {"cartas sin origen", "<w:mailMerge><w:mainDocumentType w:val=\"formLetters\"/></w:mailMerge>", wdFormLetters, wdNoMergeInfo,
         "", ""},
        {"etiquetas con hoja de datos",
         "<w:mailMerge><w:mainDocumentType w:val=\"mailingLabels\"/><w:dataType w:val=\"textFile\"/>"
         "<w:query w:val=\"SELECT * FROM clientes.txt\"/><w:dataSource r:id=\"rIdF\"/></w:mailMerge>",
         wdMailingLabels, wdMergeInfoFromWord, "C:/datos/clientes.txt", "SELECT * FROM clientes.txt"},
        {"con origen de datos de Office",
         "<w:mailMerge><w:mainDocumentType w:val=\"formLetters\"/><w:dataType w:val=\"native\"/>"
         "<w:dataSource r:id=\"rIdF\"/><w:odso/></w:mailMerge>",
         wdFormLetters, wdMergeInfoFromODSO, "C:/datos/clientes.txt", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto p = opc::Paquete::DesdeMemoria(prueba::ConParte(prueba::DocumentoAMano(prueba::P("x")), "/word/settings.xml",
                                                            "<w:settings " + std::string(kNsW) + ">" + c.combinacion + "</w:settings>",
                                                            Relacion("settings"), true));
        p.AgregarRelacion("/word/settings.xml", Relacion("mailMergeSource"), "file:///C:/datos/clientes.txt", true);
        auto bytes = p.AMemoria();
        // The package chooses the id when the relationship is added, so the settings are first
        // written with the placeholder rIdF. The id is then read from the last relationship of the
        // part, which relies on the new one being listed at the end.
        auto ajustes = opc::Paquete::DesdeMemoria(bytes).Relaciones("/word/settings.xml").back().id;
        auto texto = opc::Paquete::DesdeMemoria(bytes).Bytes("/word/settings.xml");
        // Each search starts again from the beginning, so the loop ends only if the new id does
        // not itself contain rIdF. Cases without a data source have no placeholder and skip the
        // loop.
        for (auto i = texto.find("rIdF"); i != std::string::npos; i = texto.find("rIdF")) texto.replace(i, 4, ajustes);
        // This package is loaded from the bytes that already hold the relationship, so replacing
        // the settings text alone leaves the id valid.
        auto q = opc::Paquete::DesdeMemoria(bytes);
        q.PonerBytes("/word/settings.xml", texto);
        auto& d = app.Documents().Open("M.docx", q.AMemoria());
        auto mm = d.MailMerge();
        EXPECT_EQ(mm.MainDocumentType(), c.principal);
        EXPECT_EQ(mm.DataSource().Type, c.tipo);
        EXPECT_EQ(mm.DataSource().Name, c.fuente);
        EXPECT_EQ(mm.DataSource().QueryString, c.consulta);
    }
}

TEST(Colecciones, SubdocumentsReadTheirFiles) {
    // The sub-documents are named by relative targets, so the master and its files must sit
    // together in a real folder. Falta.docx is deliberately never written there.
    soporte::CarpetaTemporal dir("tervoxa-subdocs");
    dir.Escribe("Uno.docx", prueba::DocumentoAMano(prueba::P("Primer capítulo")));
    dir.Escribe("Dos.docx", prueba::DocumentoAMano(prueba::P("Segundo")));
    auto p = opc::Paquete::DesdeMemoria(prueba::DocumentoAMano(
        prueba::P("Maestro") + "<w:subDoc r:id=\"@1@\"/><w:subDoc r:id=\"@2@\"/><w:subDoc r:id=\"@3@\"/>"));
    auto doc = p.Bytes("/word/document.xml");
    int k = 1;
    for (const char* nombre : {"Uno.docx", "Dos.docx", "Falta.docx"}) {
        auto id = p.AgregarRelacion("/word/document.xml", Relacion("subDocument"), nombre, true);
        // The counter starts at 1 to match the marks in the body: Uno.docx takes @1@, Dos.docx @2@
        // and Falta.docx @3@. Each mark occurs once, so one replacement is enough.
        auto marca = "@" + std::to_string(k++) + "@";
        doc.replace(doc.find(marca), marca.size(), id);
    }
    p.PonerBytes("/word/document.xml", doc);
    auto maestro = dir.Escribe("Maestro.docx", p.AMemoria());
    Application app;
    // Opening by path, not from bytes with a made-up name, gives the relative targets a folder to
    // be resolved against.
    auto& d = app.Documents().Open(maestro);
    EXPECT_TRUE(d.IsMasterDocument());
    auto subs = d.Subdocuments();
    // The missing file is counted too: the collection reflects the references in the master, and a
    // file is needed only when its range is asked for.
    ASSERT_EQ(subs.Count(), 3);
    EXPECT_EQ(subs.Item(1).Range().Text(), "Primer capítulo\r");
    // "Primer capítulo" has 15 characters and the paragraph mark makes 16. In UTF-8 the í takes
    // two bytes, so a count of bytes would give 17.
    EXPECT_EQ(subs.Item(1).Range().Characters().Count(), 16);
    EXPECT_EQ(subs.Item(2).Name(), "Dos.docx");
    std::string descripcion;
    EXPECT_EQ(NumeroDeError([&] { subs.Item(3).Range(); }, &descripcion), err::DefinidoPorAplicacion);
    // The message has to name the file, so that the user can tell which sub-document could not be
    // read.
    EXPECT_NE(descripcion.find("Falta.docx"), std::string::npos);
    auto& otro = app.Documents().Open("Simple.docx", prueba::DocumentoAMano(prueba::P("x")));
    EXPECT_FALSE(otro.IsMasterDocument());
}

// The template a document names: the settings' relationship first, else the
// name the extended properties keep (what an editor that writes no
// relationship leaves), else Normal.dotm.
TEST(Colecciones, AttachedTemplateName) {
    const std::string ampliadas = std::string(opc::tipos::RelPropiedadesExtendidas);
    const auto conApp = [&](const std::string& bytes, const std::string& plantilla) {
        return prueba::ConParte(bytes, "/docProps/app.xml",
                                "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                "extended-properties\"><Template>" + plantilla + "</Template></Properties>",
                                ampliadas, false);
    };
    // Unlike the mail merge test, this uses the id that AgregarRelacion returns, so the package
    // need not be read back. The placeholder occurs once and a single replacement suffices.
    const auto conAjustes = [&](const std::string& bytes) {
        auto p = opc::Paquete::DesdeMemoria(prueba::ConParte(
            bytes, "/word/settings.xml",
            "<w:settings " + std::string(kNsW) + "><w:attachedTemplate r:id=\"rIdT\"/></w:settings>",
            Relacion("settings"), true));
        const auto id = p.AgregarRelacion("/word/settings.xml", Relacion("attachedTemplate"),
                                          "file:///C:/Plantillas/Informe.dotx", true);
        auto texto = p.Bytes("/word/settings.xml");
        texto.replace(texto.find("rIdT"), 4, id);
        p.PonerBytes("/word/settings.xml", texto);
        return p.AMemoria();
    };
    const std::string base = prueba::DocumentoAMano(prueba::P("x"));
    // The last row makes the two sources disagree, with Normal.dotm in the property and
    // Informe.dotx in the relationship; otherwise the order of preference would not show. The
    // expected name is the final segment of the target, without its folder.
    struct Caso {
        const char* nombre;
        std::string bytes;
        const char* plantilla;
    } casos[] = {
        {"nothing names one", base, "Normal.dotm"},
        {"an empty Template property", conApp(base, ""), "Normal.dotm"},
        {"only the extended property", conApp(base, "Calendario.dot"), "Calendario.dot"},
        {"the settings' relationship wins", conApp(conAjustes(base), "Normal.dotm"), "Informe.dotx"},
    };
    for (const auto& c : casos) {
        Application app;
        EXPECT_EQ(app.Documents().Open("D.docx", c.bytes).AttachedTemplate().Name(), c.plantilla) << c.nombre;
    }
}

TEST(Colecciones, BuildingBlocksDeletedAndSaved) {
    // The description element is left out when the text is empty, so the entry "Disco" tests an
    // absent element, not an empty one. The body repeats the name, which is why Value and Name are
    // expected to be equal. Text is inserted unescaped and must already be valid XML.
    auto parte = [](std::string_view nombre, std::string_view categoria, std::string_view descripcion) {
        std::string s = "<w:docPart><w:docPartPr><w:name w:val=\"";
        s.append(nombre).append("\"/><w:category><w:name w:val=\"").append(categoria);
        s.append("\"/><w:gallery w:val=\"docParts\"/></w:category>");
        if (!descripcion.empty()) s.append("<w:description w:val=\"").append(descripcion).append("\"/>");
        s.append("</w:docPartPr><w:docPartBody><w:p><w:r><w:t>").append(nombre).append("</w:t></w:r></w:p></w:docPartBody></w:docPart>");
        return s;
    };
    auto glosario = "<w:glossaryDocument " + std::string(kNsW) + "><w:docParts>" + parte("Portada", "General", "De inicio") +
                    parte("Disco", "Tecnología", "") + "</w:docParts></w:glossaryDocument>";
    // The template content type of the main part is what makes this file a template; once opened,
    // it is its own attached template.
    auto bytes = prueba::ConParte(
        prueba::DocumentoAMano(prueba::P("Plantilla"), {},
                               "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
        "/word/glossary/document.xml", glosario, Relacion("glossaryDocument"), true);
    soporte::CarpetaTemporal dir("tervoxa-bloques");
    auto ruta = dir.Escribe("Building Blocks.dotx", bytes);
    {
        // This application lives in an inner block and is destroyed before the next one opens the
        // file, so the later count can come only from what Save wrote to disk.
        Application app;
        auto& d = app.Documents().Open(ruta);
        auto t = d.AttachedTemplate();
        EXPECT_EQ(t.Name(), "Building Blocks.dotx");
        auto entradas = t.BuildingBlockEntries();
        ASSERT_EQ(entradas.Count(), 2);
        auto disco = entradas.Item(2);
        EXPECT_EQ(disco.Name(), "Disco");
        EXPECT_EQ(disco.Category().Name, "Tecnología");
        EXPECT_EQ(disco.Description(), "");
        EXPECT_EQ(disco.Value(), "Disco");
        EXPECT_EQ(entradas.Item(1).Description(), "De inicio");
        disco.Delete();
        // The collection is requested again after the deletion, so the check does not depend on
        // whether the earlier `entradas` object follows the change. Deleting through the template
        // must also mark the open document as unsaved.
        EXPECT_EQ(t.BuildingBlockEntries().Count(), 1);
        EXPECT_FALSE(d.Saved());
        t.Save();
        // A document attached to it reads its entries while it is open.
        auto& doc = app.Documents().Open("Hijo.docx", prueba::DocumentoAMano(prueba::P("x")));
        EXPECT_EQ(doc.AttachedTemplate().BuildingBlockEntries().Count(), 0);  // attached to Normal.dotm
    }
    Application app;
    auto& d = app.Documents().Open(ruta);
    ASSERT_EQ(d.AttachedTemplate().BuildingBlockEntries().Count(), 1);
    // Checking the name as well as the count shows that the right entry went: Portada stays at
    // index 1 and Disco, formerly at 2, is gone.
    EXPECT_EQ(d.AttachedTemplate().BuildingBlockEntries().Item(1).Name(), "Portada");
}

}  // namespace
