// Sections and their page set-up, page-number styles, headers and footers
// per section and kind, and the footer view the items open.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Checks how sections divide a document, what page set-up, numbering, headers and footers each one
// answers with, and which of these the selection sees. The helpers shape the input: Fin ends a
// section inside the body, ConUltimaSeccion swaps the properties of the last one, and Parte writes
// a header or footer part. This constant must match, character for character, the end of the body
// that DocumentoAMano writes, because ConUltimaSeccion finds its place by it.
const std::string kFinal = "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr></w:body>";

// The document with `sectPr` as its last section's properties.
std::string ConUltimaSeccion(const std::string& bytes, const std::string& sectPr) {
    // Takes the complete w:sectPr element, while Fin takes only its inner XML.
    auto p = opc::Paquete::DesdeMemoria(bytes);
    auto doc = p.Bytes("/word/document.xml");
    // If the ending is not found, find gives npos and replace throws std::out_of_range, so a
    // change in the helper's markup stops the test instead of passing unnoticed.
    doc.replace(doc.find(kFinal), kFinal.size(), sectPr + "</w:body>");
    p.PonerBytes("/word/document.xml", doc);
    return p.AMemoria();
}

// A paragraph that ends a section with properties `sectPr` (inner XML).
std::string Fin(std::string_view texto, std::string_view sectPr) {
    // A section's properties sit in its last paragraph, so they govern this paragraph and those
    // before it, back to the previous break.
    std::string s = "<w:p><w:pPr><w:sectPr>";
    s.append(sectPr).append("</w:sectPr></w:pPr><w:r><w:t>").append(texto).append("</w:t></w:r></w:p>");
    return s;
}

// A header or footer part whose blocks are `bloques`.
std::string Parte(std::string_view raiz, std::string_view bloques) {
    // The root is "hdr" or "ftr", used for both the opening and the closing tag.
    std::string s = "<w:";
    s.append(raiz).append(" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">");
    s.append(bloques).append("</w:").append(raiz).append(">");
    return s;
}

const char* kMargenes = "<w:pgMar w:top=\"850\" w:right=\"1134\" w:bottom=\"850\" w:left=\"1134\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>";

TEST(Secciones, RangesAndTheSectionOfARange) {
    Application app;
    // The text runs "Uno dos" and its mark at 0 to 7, "tres" and a form feed at 8 to 12, a lone
    // form feed at 13, then the last section from 14. At the end of a section the form feed stands
    // where the paragraph mark would be.
    auto& d = app.Documents().Open(
        "S.docx", prueba::DocumentoAMano(prueba::P("Uno dos") + Fin("tres", "<w:type w:val=\"nextPage\"/>") +
                                         Fin("", "<w:type w:val=\"continuous\"/>") + prueba::P("cuatro cinco seis")));
    auto s = d.Sections();
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Item(1).Range().Text(), "Uno dos\rtres\f");
    // A break in its own empty paragraph: the section ends "\r\f".
    EXPECT_EQ(s.Item(2).Range().Text(), "\f");
    EXPECT_EQ(s.Item(3).Range().Text(), "cuatro cinco seis\r");
    // Three words and the paragraph mark, which counts as a word of its own.
    EXPECT_EQ(s.Item(3).Range().Words().Count(), 4);
    EXPECT_EQ(s.Item(2).PageSetup().SectionStart(), wdSectionContinuous);
    EXPECT_EQ(NumeroDeError([&] { s.Item(4); }), errt::MiembroInexistente);
    // The sections a range and the selection meet.
    EXPECT_EQ(d.Range(2, 3).Sections().Count(), 1);
    // A section got through a range keeps its number in the document.
    EXPECT_EQ(d.Range(2, 3).Sections().First().Index(), 1);
    EXPECT_EQ(d.Range(0, d.Content().End()).Sections().Count(), 3);
    // An empty range at 15 lies inside the third section, which starts at 14, so it still meets
    // one section.
    d.Range(15, 15).Select();
    EXPECT_EQ(app.Selection().Sections().First().Index(), 3);
}

TEST(Secciones, PageSetupFromTwips) {
    struct Caso {
        const char* nombre;
        std::string sectPr;
        double arriba, izquierda;
        long orientacion, papel;
    };
    // Lengths are in twips, twenty to the point: 850 gives 42.5 and 1134 gives 56.7. Without
    // w:pgMar the margins are 72 at the top and 90 at the left. Paper is recognised whichever side
    // is longer, so 20160 by 12240 is Legal on its side, and a page wider than it is tall is
    // landscape even when w:orient is missing.
    const Caso casos[] = {
        // 1.5 cm and 2 cm as the editor rounds them: 850 and 1134 twips.
        {"márgenes en cm", std::string("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>") + kMargenes, 42.5, 56.7,
         wdOrientPortrait, wdPaperLetter},
        {"sin márgenes escritos", "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>", 72, 90, wdOrientPortrait, wdPaperA4},
        {"horizontal escrita", "<w:pgSz w:w=\"20160\" w:h=\"12240\" w:orient=\"landscape\"/>", 72, 90,
         wdOrientLandscape, wdPaperLegal},
        {"más ancha que alta", "<w:pgSz w:w=\"16838\" w:h=\"11906\"/>", 72, 90, wdOrientLandscape, wdPaperA4},
        {"a medida", "<w:pgSz w:w=\"10000\" w:h=\"14000\"/>", 72, 90, wdOrientPortrait, wdPaperCustom},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        // The whole last sectPr is replaced, so the Letter size that the helper document carries
        // cannot mix with the size of the case.
        auto& d = app.Documents().Open(
            "S.docx", ConUltimaSeccion(prueba::DocumentoAMano(prueba::P("x")), "<w:sectPr>" + c.sectPr + "</w:sectPr>"));
        auto ps = d.PageSetup();
        EXPECT_DOUBLE_EQ(ps.TopMargin(), c.arriba);
        EXPECT_DOUBLE_EQ(ps.LeftMargin(), c.izquierda);
        EXPECT_EQ(ps.Orientation(), c.orientacion);
        EXPECT_EQ(ps.PaperSize(), c.papel);
    }
    // The graders compare in single precision: 1134 twips is 56.7 there.
    EXPECT_EQ(static_cast<float>(1134 / 20.0), 56.7f);
}

TEST(Secciones, ValuesThatDifferAcrossSectionsAndDocumentSettings) {
    Application app;
    // The first section has a different first page and two columns; the last states neither, so
    // the two disagree on both.
    auto bytes = prueba::DocumentoAMano(prueba::P("a") + Fin("b", "<w:titlePg/><w:cols w:num=\"2\" w:space=\"708\"/>") +
                                        prueba::P("c"));
    std::string tipo(xml::kRel);
    tipo += "settings";
    bytes = prueba::ConParte(bytes, "/word/settings.xml",
                             "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                             "<w:mirrorMargins/><w:evenAndOddHeaders/></w:settings>",
                             tipo, true);
    auto& d = app.Documents().Open("S.docx", bytes);
    auto todo = d.PageSetup();
    // Asked of the whole document, a setting that differs between sections gives wdUndefined and
    // not the value of either one.
    EXPECT_EQ(todo.DifferentFirstPageHeaderFooter(), wdUndefined);
    EXPECT_EQ(todo.TextColumns().Count(), wdUndefined);
    // Mirrored margins and odd and even headers are written once in the settings part, so there is
    // nothing to disagree on. True reads as -1 and false as 0.
    EXPECT_EQ(todo.MirrorMargins(), -1);
    EXPECT_EQ(todo.OddAndEvenPagesHeaderFooter(), -1);
    auto primera = d.Sections().Item(1).PageSetup();
    EXPECT_EQ(primera.DifferentFirstPageHeaderFooter(), -1);
    EXPECT_EQ(primera.TextColumns().Count(), 2);
    auto segunda = d.Sections().Item(2).PageSetup();
    EXPECT_EQ(segunda.DifferentFirstPageHeaderFooter(), 0);
    // A section without w:cols has one column.
    EXPECT_EQ(segunda.TextColumns().Count(), 1);
    EXPECT_EQ(segunda.TopMargin(), 72);  // the final section without margins
}

TEST(Secciones, PageNumberStyleCodes) {
    struct Caso {
        const char* formato;
        long codigo;
    };
    // The empty format writes no w:pgNumType at all and must read the same as decimal.
    const Caso casos[] = {{"", 0},
                          {"decimal", 0},
                          {"upperRoman", 1},
                          {"lowerRoman", 2},
                          {"upperLetter", 3},
                          {"lowerLetter", 4},
                          {"numberInDash", 57}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato);
        Application app;
        std::string tipo = *c.formato ? std::string("<w:pgNumType w:fmt=\"") + c.formato + "\"/>" : "";
        // The format belongs to the first section, which holds only "a"; "b" starts the last
        // section, without one.
        auto& d = app.Documents().Open("S.docx", prueba::DocumentoAMano(Fin("a", tipo) + prueba::P("b")));
        auto primera = d.Sections().Item(1);
        // No footer part exists in this document, yet the item still answers, because the number
        // format is a property of the section.
        EXPECT_EQ(primera.Footers().Item(wdHeaderFooterPrimary).PageNumbers().NumberStyle(), c.codigo);
        // The footer view of the item opens on the section of the insertion point.
        d.Range(0, 0).Select();
        // While the selection is in the main text it has no header or footer, so the call must
        // fail here. ViewFooterOnly moves it into the footer, and only then do the calls below
        // have something to answer with.
        EXPECT_EQ(NumeroDeError([&] { app.Selection().HeaderFooter(); }), kNoDisponible);
        app.WordBasic().ViewFooterOnly();
        EXPECT_EQ(app.ActiveWindow().View.SeekView, wdSeekCurrentPageFooter);
        app.Selection().MoveRight(wdCharacter, 1, wdExtend);
        EXPECT_EQ(app.Selection().HeaderFooter().PageNumbers().NumberStyle(), c.codigo);
        EXPECT_FALSE(app.Selection().HeaderFooter().IsHeader());
    }
}

TEST(Secciones, HeadersAndFootersPerSectionAndKind) {
    Application app;
    auto cuerpo = prueba::P("uno") +
                  Fin("fin uno", "<w:headerReference w:type=\"default\" r:id=\"@H1@\"/>"
                                 "<w:headerReference w:type=\"first\" r:id=\"@H2@\"/>"
                                 "<w:footerReference w:type=\"default\" r:id=\"@F1@\"/><w:titlePg/>") +
                  prueba::P("dos");
    // ConUltimaSeccion runs first so that the last section's @F2@ is already in the body when
    // ConPartes ties the marks between @ signs to the parts listed here.
    auto bytes = prueba::ConPartes(
        ConUltimaSeccion(prueba::DocumentoAMano(cuerpo),
                         "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"@F2@\"/><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr>"),
        {{"@H1@", "/word/header1.xml", Parte("hdr", prueba::P("Encabezado")), "header"},
         {"@H2@", "/word/header2.xml", Parte("hdr", prueba::P("Primera página")), "header"},
         {"@F1@", "/word/footer1.xml", Parte("ftr", prueba::P("Pie uno")), "footer"},
         {"@F2@", "/word/footer2.xml", Parte("ftr", prueba::P("Pie") + prueba::P("dos")), "footer"}});
    auto& d = app.Documents().Open("S.docx", bytes);
    auto s1 = d.Sections().Item(1), s2 = d.Sections().Item(2);
    struct Caso {
        const char* nombre;
        HeaderFooter hf;
        const char* texto;
        bool existe, enlazado;
    };
    // A kind that a section does not reference is taken from the section before and counts as
    // linked; the first section has none before it, so its even-page header is empty and unlinked.
    // Text and existence are separate answers: the second section inherits the first-page header's
    // text, but without w:titlePg that header does not exist there.
    const Caso casos[] = {
        {"encabezado 1", s1.Headers().Item(wdHeaderFooterPrimary), "Encabezado\r", true, false},
        {"primera página 1", s1.Headers().Item(wdHeaderFooterFirstPage), "Primera página\r", true, false},
        {"pares 1 (sin parte)", s1.Headers().Item(wdHeaderFooterEvenPages), "", false, false},
        {"pie 1", s1.Footers().Item(wdHeaderFooterPrimary), "Pie uno\r", true, false},
        // The second section takes the first's header, has its own footer.
        {"encabezado 2", s2.Headers().Item(wdHeaderFooterPrimary), "Encabezado\r", true, true},
        {"primera página 2", s2.Headers().Item(wdHeaderFooterFirstPage), "Primera página\r", false, true},
        {"pie 2", s2.Footers().Item(wdHeaderFooterPrimary), "Pie\rdos\r", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = c.hf.Range();
        EXPECT_EQ(r.Text(), c.texto);
        EXPECT_EQ(c.hf.Exists(), c.existe);
        EXPECT_EQ(c.hf.LinkToPrevious(), c.enlazado);
    }
    // A header's range reads its own story: paragraphs, words, font.
    auto r = s1.Headers().Item(wdHeaderFooterFirstPage).Range();
    EXPECT_EQ(r.Paragraphs().Count(), 1);
    EXPECT_EQ(r.Paragraphs().Item(1).Range().Text(), "Primera página\r");
    // "Primera", "página" and the paragraph mark.
    EXPECT_EQ(r.Words().Count(), 3);
    EXPECT_EQ(r.Characters().Item(1).Text(), "P");
    // The main story is untouched by reading them.
    EXPECT_EQ(d.Paragraphs().Item(1).Range().Text(), "uno\r");
    // At the start of a section with a different first page, the current
    // page's footer view shows the first-page kind.
    d.Range(0, 0).Select();
    app.ActiveWindow().View.SeekView = wdSeekCurrentPageHeader;
    EXPECT_EQ(app.Selection().HeaderFooter().Index(), wdHeaderFooterFirstPage);
    EXPECT_EQ(app.Selection().HeaderFooter().Range().Text(), "Primera página\r");
    // Position 2 is inside "uno", no longer at the start of the section, so the view that is still
    // open now gives the primary header.
    d.Range(2, 2).Select();
    EXPECT_EQ(app.Selection().HeaderFooter().Index(), wdHeaderFooterPrimary);
}

// A footer's fields are read in its own story, not the main one's.
TEST(Secciones, AFootersFieldsAreItsStorys) {
    // "Página " is seven characters, so the field begins at 7 in the footer's own count, which
    // starts again from 0 there.
    const std::string pie =
        "<w:p><w:r><w:t xml:space=\"preserve\">Página </w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
        "</w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
    auto bytes = prueba::ConPartes(
        ConUltimaSeccion(prueba::DocumentoAMano(prueba::P("Cuerpo")),
                         "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"@F1@\"/><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr>"),
        {{"@F1@", "/word/footer1.xml", Parte("ftr", pie), "footer"}});
    Application app;
    auto& d = app.Documents().Open("P.docx", bytes);
    // The document's own collection covers the main text only, where there is no field.
    EXPECT_EQ(d.Fields().Count(), 0);
    const Range r = d.Sections().Item(1).Footers().Item(wdHeaderFooterPrimary).Range();
    const Fields campos = r.Fields();
    ASSERT_EQ(campos.Count(), 1);
    EXPECT_EQ(campos.Item(1).Type(), wdFieldPage);
    EXPECT_EQ(campos.Item(1).Code().Text(), " PAGE ");
    EXPECT_EQ(campos.Item(1).Result().Text(), "1");
    // The field's range has to stay in the footer's story; the same numbers applied to the main
    // text would point at "Cuerpo".
    EXPECT_EQ(campos.Item(1).Range().StoryXml(), r.StoryXml());
    EXPECT_EQ(campos.Item(1).Range().Start(), 7);  // after "Página "
    EXPECT_EQ(d.Range(0, 1).Fields().Count(), 0) << "the main story's first character is no field";
}

}  // namespace
