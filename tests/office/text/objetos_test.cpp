// Fields, form fields, hyperlinks in their three forms, bookmarks with
// hidden names, comments with their scopes, revisions and custom XML.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Writes bodies in raw WordprocessingML, opens them and checks what the model's collections give
// for fields, form fields, hyperlinks, bookmarks, comments, tracked changes and custom XML.
// Complejo builds a field from its begin, code, separator, result and end runs, and serves the
// field and hyperlink tests; its last argument goes inside the begin mark, where form field data
// belongs. The other tests write their markup inline. Expected positions count characters of the
// main text, where a paragraph mark takes one place.
std::string Complejo(std::string_view codigo, std::string_view resultado, std::string_view inicioExtra = {}) {
    std::string s = "<w:r><w:fldChar w:fldCharType=\"begin\">";
    s.append(inicioExtra).append("</w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\">").append(codigo);
    s.append("</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>").append(resultado);
    s.append("</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
    return s;
}

TEST(Campos, TypeCodeAndResult) {
    struct Caso {
        std::string enLinea;
        long tipo;
        const char* codigo;
        const char* resultado;
    };
    // Codes are expected exactly as written, outer blanks included, and with entities decoded:
    // &quot;&lt;&lt; reads as "<<. The type comes from the first word of the code, or from a
    // leading equals sign for a formula. Simple and complex fields must give the same three
    // answers.
    const Caso casos[] = {
        {Complejo("=SUM(ABOVE)", "42"), wdFieldFormula, "=SUM(ABOVE)", "42"},
        {Complejo(" DATE \\@ \"dd/MM/yyyy\" ", "17/12/2026"), wdFieldDate, " DATE \\@ \"dd/MM/yyyy\" ", "17/12/2026"},
        {Complejo(" TIME ", "10:00"), wdFieldTime, " TIME ", "10:00"},
        {"<w:fldSimple w:instr=\" GREETINGLINE \\f &quot;&lt;&lt;_BEFORE_ Estimado &gt;&gt;&quot; \"><w:r><w:t>Estimado</w:t></w:r></w:fldSimple>",
         wdFieldGreetingLine, " GREETINGLINE \\f \"<<_BEFORE_ Estimado >>\" ", "Estimado"},
        {"<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>3</w:t></w:r></w:fldSimple>", wdFieldPage, " PAGE ", "3"},
        // Without its end mark, a complex field ends at its paragraph.
        {"<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> NUMPAGES </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>9</w:t></w:r>",
         wdFieldNumPages, " NUMPAGES ", "9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Application app;
        auto& d = app.Documents().Open("C.docx", prueba::DocumentoAMano("<w:p>" + c.enLinea + "</w:p>" + prueba::P("Sigue")));
        ASSERT_EQ(d.Fields().Count(), 1);
        auto f = d.Fields().Item(1);
        EXPECT_EQ(f.Type(), c.tipo);
        EXPECT_EQ(f.Code().Text(), c.codigo);
        EXPECT_EQ(f.Result().Text(), c.resultado);
        // The next paragraph has to stay whole in every case, above all in the last one, where a
        // field without an end mark could otherwise run on into it.
        EXPECT_EQ(d.Paragraphs().Item(2).Range().Text(), "Sigue\r");
    }
}

TEST(Campos, CheckBoxFormFieldsKeepTheirName) {
    Application app;
    // Two check boxes stand around a DATE field. The first has a name and only a default of 1; the
    // second has no name and an explicit checked of 0.
    auto& d = app.Documents().Open("C.docx", prueba::DocumentoAMano(
        "<w:p>" + Complejo(" FORMCHECKBOX ", "", "<w:ffData><w:name w:val=\"Casilla1\"/><w:checkBox><w:default w:val=\"1\"/></w:checkBox></w:ffData>") +
        Complejo(" DATE ", "hoy") + Complejo(" FORMCHECKBOX ", "", "<w:ffData><w:checkBox><w:checked w:val=\"0\"/></w:checkBox></w:ffData>") + "</w:p>"));
    auto ff = d.FormFields();
    // Three fields are in the paragraph, but DATE is not a form field, so the second check box is
    // item 2.
    ASSERT_EQ(ff.Count(), 2);
    EXPECT_EQ(ff.Item(1).Type(), wdFieldFormCheckBox);
    EXPECT_EQ(ff.Item(1).Name(), "Casilla1");
    // With no w:checked element the default decides, here 1.
    EXPECT_TRUE(ff.Item(1).CheckBoxValue());
    EXPECT_EQ(ff.Item(2).Name(), "");
    EXPECT_FALSE(ff.Item(2).CheckBoxValue());
}

TEST(Hipervinculos, TheThreeFormsReadAlike) {
    Application app;
    // The first link is an element with a relationship id, the second an element with only an
    // anchor, the third a HYPERLINK field. The address of the first is not in this markup: it
    // comes from the relationship rId9 in the package.
    auto& d = app.Documents().Open("H.docx", prueba::DocumentoAMano(
        "<w:p><w:hyperlink r:id=\"rId9\" w:tooltip=\"Ir al sitio\"><w:r><w:t>sitio</w:t></w:r></w:hyperlink>"
        "<w:r><w:t xml:space=\"preserve\"> y </w:t></w:r>"
        "<w:hyperlink w:anchor=\"capitulo2\"><w:r><w:t>capítulo</w:t></w:r></w:hyperlink></w:p>"
        "<w:p>" + Complejo(" HYPERLINK \"http://otro.org/\" \\l \"parte\" \\o \"Consejo\" ", "otro") + "</w:p>"));
    auto hs = d.Hyperlinks();
    ASSERT_EQ(hs.Count(), 3);
    struct Esperado {
        const char* direccion;
        const char* subdireccion;
        const char* consejo;
        const char* texto;
    };
    // For the field, the first argument is the address, \l gives the subaddress and \o the screen
    // tip. What a link does not state reads as an empty string.
    const Esperado esperados[] = {{"http://ejemplo.com/", "", "Ir al sitio", "sitio"},
                                  {"", "capitulo2", "", "capítulo"},
                                  {"http://otro.org/", "parte", "Consejo", "otro"}};
    // Collection items count from 1 and the array from 0, hence the i - 1.
    for (long i = 1; i <= 3; ++i) {
        const auto& e = esperados[i - 1];
        auto h = hs.Item(i);
        EXPECT_EQ(h.Address(), e.direccion) << i;
        EXPECT_EQ(h.SubAddress(), e.subdireccion) << i;
        EXPECT_EQ(h.ScreenTip(), e.consejo) << i;
        EXPECT_EQ(h.TextToDisplay(), e.texto) << i;
    }
    // A string index looks a link up by its address; one that matches nothing raises the same
    // error as a missing member.
    EXPECT_EQ(hs.Item("http://otro.org/").ScreenTip(), "Consejo");
    EXPECT_EQ(NumeroDeError([&] { hs.Item("http://nada/"); }), errt::MiembroInexistente);

    // Deleting keeps the text, for the element and for the field.
    d.Hyperlinks().Item(3L).Delete();
    // The third link went first so that the first kept its number. Each call asks the document for
    // its hyperlinks again, and only the anchor link is left afterwards.
    d.Hyperlinks().Item(1L).Delete();
    EXPECT_EQ(d.Hyperlinks().Count(), 1);
    // The remaining link is an element in the file but reads as a field: U+0013, a code made from
    // its anchor, U+0014, the shown text and U+0015. The deleted links leave only "sitio" and
    // "otro", without field marks or code.
    EXPECT_EQ(d.Content().Text(), "sitio y \u0013 HYPERLINK \\l \"capitulo2\" \u0014capítulo\u0015\rotro\r");
}

TEST(Marcadores, HiddenNamesAreFoundButNotCounted) {
    Application app;
    // Three bookmarks are written: "zeta", whose start stands outside the paragraph it covers, the
    // hidden "_Toc123", and "Alfa", which holds no text. The leading underscore is what keeps a
    // name out of the count.
    auto& d = app.Documents().Open("M.docx", prueba::DocumentoAMano(
        "<w:bookmarkStart w:id=\"0\" w:name=\"zeta\"/><w:p><w:r><w:t>Uno</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>"
        "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"_Toc123\"/><w:r><w:t>Dos</w:t></w:r><w:bookmarkEnd w:id=\"1\"/>"
        "<w:bookmarkStart w:id=\"2\" w:name=\"Alfa\"/><w:bookmarkEnd w:id=\"2\"/></w:p>"));
    auto b = d.Bookmarks();
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Item(1L).Name(), "Alfa");  // in name order
    EXPECT_EQ(b.Item(2L).Name(), "zeta");
    // Lookup by name ignores case.
    EXPECT_EQ(b.Item("ZETA").Range().Text(), "Uno");
    // "Uno" and its mark fill 0 to 3 and "Dos" 4 to 6, so the empty bookmark starts and ends at 7,
    // just before the second paragraph mark.
    EXPECT_EQ(b.Item("Alfa").Start(), 7);
    EXPECT_EQ(b.Item("Alfa").End(), 7);
    EXPECT_TRUE(b.Exists("_Toc123"));
    EXPECT_EQ(b.Item("_toc123").Range().Text(), "Dos");
    EXPECT_FALSE(b.Exists("otro"));
    EXPECT_EQ(NumeroDeError([&] { b.Item("otro"); }), errt::MiembroInexistente);
    // Numbers run over the visible names only, so 3 is out of range although the document holds
    // three bookmarks.
    EXPECT_EQ(NumeroDeError([&] { b.Item(3L); }), errt::MiembroInexistente);
}

// A name is one bookmark, as the editor's way of writing a bookmark alone in
// an empty paragraph (a start without end, then start and end) reads.
TEST(Marcadores, ANameWrittenTwiceIsOneBookmark) {
    Application app;
    // "formula" has a start without an end (id 0) and then a full pair (id 1). "dos" and "DOS" are
    // both complete and differ only in case, which does not make them two names.
    auto& d = app.Documents().Open("M.docx", prueba::DocumentoAMano(
        "<w:p><w:r><w:t>Uno</w:t></w:r></w:p>"
        "<w:p><w:r/><w:bookmarkStart w:id=\"0\" w:name=\"formula\"/><w:bookmarkStart w:id=\"1\" w:name=\"formula\"/>"
        "<w:bookmarkEnd w:id=\"1\"/></w:p>"
        "<w:p><w:bookmarkStart w:id=\"2\" w:name=\"dos\"/><w:r><w:t>Dos</w:t></w:r><w:bookmarkEnd w:id=\"2\"/>"
        "<w:bookmarkStart w:id=\"3\" w:name=\"DOS\"/><w:bookmarkEnd w:id=\"3\"/></w:p>"));
    auto b = d.Bookmarks();
    ASSERT_EQ(b.Count(), 2);
    // "Uno" and its paragraph mark take 0 to 3, so the empty second paragraph begins at 4, where
    // the bookmark opens and closes.
    EXPECT_EQ(b.Item("formula").Start(), 4);
    EXPECT_EQ(b.Item("formula").End(), 4);
    EXPECT_EQ(b.Item("dos").Range().Text(), "Dos");  // the first of two that both end
}

TEST(Comentarios, DocumentOrderTextScopeAndAuthor) {
    // The comments part lists id 3 before id 7, while the body marks 7 first. This tells document
    // order apart from both part order and id order.
    auto bytes = prueba::ConParte(
        prueba::DocumentoAMano(
            "<w:p><w:commentRangeStart w:id=\"7\"/><w:r><w:t>primero</w:t></w:r><w:commentRangeEnd w:id=\"7\"/>"
            "<w:r><w:commentReference w:id=\"7\"/></w:r><w:r><w:t xml:space=\"preserve\"> y </w:t></w:r>"
            "<w:commentRangeStart w:id=\"3\"/><w:r><w:t>segundo</w:t></w:r><w:commentRangeEnd w:id=\"3\"/>"
            "<w:r><w:commentReference w:id=\"3\"/></w:r></w:p>"),
        "/word/comments.xml",
        "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:comment w:id=\"3\" w:author=\"Luis\" w:initials=\"LR\"><w:p><w:r><w:annotationRef/></w:r><w:r><w:t>Otra nota</w:t></w:r></w:p></w:comment>"
        "<w:comment w:id=\"7\" w:author=\"Ana\" w:initials=\"AG\"><w:p><w:r><w:t>Línea 1</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Línea 2</w:t></w:r></w:p></w:comment></w:comments>",
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments", true);
    Application app;
    auto& d = app.Documents().Open("K.docx", bytes);
    auto cs = d.Comments();
    ASSERT_EQ(cs.Count(), 2);
    EXPECT_EQ(cs.Item(1).Author(), "Ana");
    EXPECT_EQ(cs.Item(1).Initial(), "AG");
    // Paragraphs of a comment are joined by a carriage return, with none after the last.
    EXPECT_EQ(cs.Item(1).Text(), "Línea 1\rLínea 2");
    EXPECT_EQ(cs.Item(1).Scope().Text(), "primero");
    EXPECT_EQ(cs.Item(2).Text(), "Otra nota");
    EXPECT_EQ(cs.Item(2).Scope().Text(), "segundo");
    // Each comment reference takes one character of the main text, U+0005, so it shifts every
    // position after it.
    EXPECT_EQ(d.Content().Text(), "primero\u0005 y segundo\u0005\r");
}

// A range has the comments whose scope it meets; a comment on no text, the
// one whose place lies in it; the selection has its range's.
TEST(Comentarios, ThoseOfARangeAreTheOnesWhoseScopeItMeets) {
    auto bytes = prueba::ConParte(
        prueba::DocumentoAMano(
            "<w:p><w:commentRangeStart w:id=\"1\"/><w:r><w:t>Titular</w:t></w:r><w:commentRangeEnd w:id=\"1\"/>"
            "<w:r><w:commentReference w:id=\"1\"/></w:r><w:r><w:t xml:space=\"preserve\"> del </w:t></w:r>"
            "<w:r><w:commentReference w:id=\"2\"/></w:r><w:r><w:t>día</w:t></w:r></w:p>"),
        "/word/comments.xml",
        "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:comment w:id=\"1\" w:author=\"Ana\"><w:p><w:r><w:t>uno</w:t></w:r></w:p></w:comment>"
        "<w:comment w:id=\"2\" w:author=\"Ana\"><w:p><w:r><w:t>dos</w:t></w:r></w:p></w:comment></w:comments>",
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments", true);
    Application app;
    auto& d = app.Documents().Open("C.docx", bytes);
    // Fixes the positions that the cases rely on: "Titular" is 0 to 6, the first mark 7, " del " 8
    // to 12, the second mark 13, "día" 14 to 16 and the paragraph mark 17.
    ASSERT_EQ(d.Content().Text(), "Titular\u0005 del \u0005día\r");
    // Comment 1 has the scope 0 to 7; comment 2 has no range marks, so only its place at 13
    // counts. Thus 6 to 10 shares one character with the first scope, 8 to 12 starts past it and
    // stops short of 13, and 12 to 14 takes in 13.
    const struct {
        const char* nombre;
        long inicio, fin;
        std::string textos;
    } casos[] = {
        {"inside the scope", 2, 4, "uno"},
        {"over the scope's end", 6, 10, "uno"},
        {"collapsed in the scope", 3, 3, "uno"},
        {"between the two", 8, 12, ""},
        {"holding the place of one on no text", 12, 14, "dos"},
        {"the whole paragraph", 0, 18, "uno,dos"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Selection s(d);
        s.SetRange(k.inicio, k.fin);
        const Comments cs = s.Comments();
        std::string textos;
        // Joins the texts with commas, so that one comparison checks which comments were found,
        // their number and their order.
        for (long i = 1; i <= cs.Count(); ++i) textos += (i > 1 ? "," : "") + cs.Item(i).Text();
        EXPECT_EQ(textos, k.textos);
    }
}

TEST(Revisiones, EveryKindOfTrackedChangeCounts) {
    Application app;
    auto& d = app.Documents().Open("R.docx", prueba::DocumentoAMano(
        "<w:p><w:pPr><w:pPrChange w:id=\"1\" w:author=\"A\"><w:pPr/></w:pPrChange></w:pPr>"
        "<w:ins w:id=\"2\" w:author=\"A\"><w:r><w:t>a</w:t></w:r></w:ins>"
        "<w:del w:id=\"3\" w:author=\"A\"><w:r><w:delText>b</w:delText></w:r></w:del>"
        "<w:r><w:rPr><w:b/><w:rPrChange w:id=\"4\" w:author=\"A\"><w:rPr/></w:rPrChange></w:rPr><w:t>c</w:t></w:r>"
        "<w:moveFrom w:id=\"5\" w:author=\"A\"><w:r><w:t>d</w:t></w:r></w:moveFrom>"
        "<w:moveTo w:id=\"6\" w:author=\"A\"><w:r><w:t>d</w:t></w:r></w:moveTo></w:p>" + prueba::P("sin cambios")));
    // One each for the paragraph format change, the insertion, the deletion and the run format
    // change, and two for the move, whose source and target count apart. The unchanged paragraph
    // adds nothing.
    EXPECT_EQ(d.RevisionsCount(), 6);
    EXPECT_EQ(app.Documents().Open("S.docx", prueba::DocumentoAMano(prueba::P("x"))).RevisionsCount(), 0);
}

TEST(NodosXml, CustomElementsInDocumentOrder) {
    Application app;
    auto& d = app.Documents().Open("X.docx", prueba::DocumentoAMano(
        "<w:customXml w:element=\"carta\"><w:p><w:customXml w:element=\"nombre\"><w:r><w:t>Ana</w:t></w:r></w:customXml>"
        "<w:r><w:t xml:space=\"preserve\"> Pérez</w:t></w:r></w:p></w:customXml>"));
    auto n = d.XMLNodes();
    // The outer element comes before the one nested in it, as their start tags do.
    ASSERT_EQ(n.Count(), 2);
    EXPECT_EQ(n.Item(1).BaseName(), "carta");
    // "carta" wraps the whole paragraph, so its text includes the paragraph mark; "nombre" wraps a
    // run inside it and has none.
    EXPECT_EQ(n.Item(1).Text(), "Ana Pérez\r");
    EXPECT_EQ(n.Item(2).BaseName(), "nombre");
    EXPECT_EQ(n.Item(2).Text(), "Ana");
}

}  // namespace
