// The main story's characters and positions: marks, cells, fields,
// sections, hidden and deleted text; Range, Paragraphs, Characters, Words.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/text/palabras.hpp"
#include "runtime/cadenas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using prueba::P;
using soporte::NumeroDeError;

namespace {

// Secreto sets nothing itself: a run in it is hidden only because its parent Base carries vanish.
// Base in turn names Secreto as its parent, so a lookup that follows basedOn must find the
// property and still come to an end. Escondido has vanish without a value, which counts as on.
const std::string kOcultoPorEstilo =
    "<w:style w:type=\"character\" w:styleId=\"Secreto\"><w:name w:val=\"Secreto\"/><w:basedOn w:val=\"Base\"/></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:basedOn w:val=\"Secreto\"/>"
    "<w:rPr><w:vanish w:val=\"true\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Escondido\"><w:name w:val=\"Escondido\"/>"
    "<w:rPr><w:vanish/></w:rPr></w:style>";

// One row of the story table: the body goes in as raw XML, and the other fields are what the
// object model must answer for it.
struct CasoDeTexto {
    const char* que;
    std::string cuerpo;
    std::string texto;          // Content.Text with the view hiding hidden text
    // Since an empty string here stands for "same as texto", a row can't use it to expect an empty
    // story under ShowAll.
    std::string textoConTodo;   // ... and with ShowAll on ("" = the same)
    // Counted with ShowAll already on, so a paragraph whose mark is hidden still counts:
    // "Visible.\rJuntoFin\r" shows two marks, but its row expects 3.
    long parrafos;
};

const CasoDeTexto kCasos[] = {
    {"runs, tab, breaks", "<w:p><w:r><w:t xml:space=\"preserve\">Hola, </w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
                          "<w:t>mundo.</w:t><w:tab/><w:t>A</w:t><w:br/><w:t>B</w:t><w:br w:type=\"page\"/></w:r></w:p>",
     "Hola, mundo.\tA\vB\f\r", "", 1},
    {"table cells and rows", P("Antes") + "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc>"
                             "<w:tc>" + P("b1") + P("b2") + "</w:tc></w:tr><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>" + P("Después"),
     "Antes\ra\r\u0007b1\rb2\r\u0007\r\u0007\r\u0007\r\u0007Después\r", "", 6},
    {"complex, simple and nested fields",
     "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> DATE </w:instrText></w:r>"
     "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>17/12</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
     "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>",
     "\u0013 DATE \u001417/12\u0015\u0013 PAGE \u00141\u0015\r", "", 1},
    {"hyperlinks are fields", "<w:p><w:hyperlink r:id=\"rId9\"><w:r><w:t>enlace</w:t></w:r></w:hyperlink>"
                              "<w:hyperlink w:anchor=\"marca\"><w:r><w:t>aquí</w:t></w:r></w:hyperlink></w:p>",
     "\u0013 HYPERLINK \"http://ejemplo.com/\" \u0014enlace\u0015\u0013 HYPERLINK \\l \"marca\" \u0014aquí\u0015\r", "", 1},
    {"section break in the last text paragraph",
     "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>Uno</w:t></w:r></w:p>" + P("Dos"), "Uno\fDos\r", "", 2},
    {"section break in a paragraph of its own",
     P("Uno") + "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>" + P("Dos"), "Uno\r\fDos\r", "", 3},
    {"hidden text, directly and through a looping style chain",
     "<w:p><w:r><w:t>Vis</w:t></w:r><w:r><w:rPr><w:vanish/></w:rPr><w:t>oculto</w:t></w:r><w:r><w:t>ible</w:t></w:r>"
     "<w:r><w:rPr><w:rStyle w:val=\"Secreto\"/></w:rPr><w:t>!</w:t></w:r>"
     "<w:r><w:rPr><w:vanish w:val=\"0\"/></w:rPr><w:t>.</w:t></w:r></w:p>"
     "<w:p><w:pPr><w:rPr><w:vanish w:val=\"on\"/></w:rPr></w:pPr><w:r><w:t>Junto</w:t></w:r></w:p>" + P("Fin"),
     "Visible.\rJuntoFin\r", "Visocultoible!.\rJunto\rFin\r", 3},
    {"hidden through the paragraph style, for its runs and its mark but not past its paragraph",
     "<w:p><w:pPr><w:pStyle w:val=\"Escondido\"/></w:pPr><w:r><w:t>a</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>b</w:t></w:r>"
     "<w:r><w:rPr><w:vanish w:val=\"0\"/></w:rPr><w:t>c</w:t></w:r></w:p>" + P("d"),
     "cd\r", "abc\rd\r", 2},
    {"deleted text never, inserted text always",
     "<w:p><w:r><w:t xml:space=\"preserve\">Texto </w:t></w:r><w:del w:id=\"1\" w:author=\"A\"><w:r><w:delText>borrado</w:delText></w:r></w:del>"
     "<w:ins w:id=\"2\" w:author=\"A\"><w:r><w:t>nuevo</w:t></w:r></w:ins>"
     "<w:moveFrom w:id=\"3\" w:author=\"A\"><w:r><w:t>ido</w:t></w:r></w:moveFrom></w:p>",
     "Texto nuevo\r", "", 1},
    {"comment, note and inline picture marks",
     "<w:p><w:r><w:t>a</w:t></w:r><w:r><w:commentReference w:id=\"0\"/></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r>"
     "<w:r><w:drawing><wp:inline/></w:drawing></w:r><w:r><w:drawing><wp:anchor/></w:drawing></w:r></w:p>",
     "a\u0005\u0002\u0001\r", "", 1},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CasoDeTexto.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const CasoDeTexto& c, std::ostream* os) { *os << c.que; }

class TextoDeHistoria : public ::testing::TestWithParam<CasoDeTexto> {};

TEST_P(TextoDeHistoria, CountsEveryCharacterAsTheEditorDoes) {
    const auto& c = GetParam();
    Application app;
    auto& d = app.Documents().Open("Caso.docx", prueba::DocumentoAMano(c.cuerpo, kOcultoPorEstilo));
    EXPECT_EQ(d.Content().Text(), c.texto);
    // Positions follow the view too: with hidden text off, the "Visocultoible!." row ends at 18,
    // the length of what shows, not at 26.
    EXPECT_EQ(d.Content().End(), Len(c.texto));
    EXPECT_EQ(d.Characters().Count(), Len(c.texto));
    // Switched on the open document, so the next Content call must give the text anew for the
    // changed view. The checks above need it still off.
    app.ActiveWindow().View.ShowAll = true;
    EXPECT_EQ(d.Content().Text(), std::string(c.textoConTodo).empty() ? c.texto : c.textoConTodo);
    EXPECT_EQ(d.Paragraphs().Count(), c.parrafos);
}

// The cases are numbered from 0 in table order, so a failure ending in /1 is the table row.
INSTANTIATE_TEST_SUITE_P(Casos, TextoDeHistoria, ::testing::ValuesIn(kCasos));

TEST(Posiciones, ParagraphsRangesAndCharactersLineUp) {
    Application app;
    auto& d = app.Documents().Open("Caso.docx", prueba::DocumentoAMano(
                                                    P("Uno") + "<w:tbl><w:tr><w:tc>" + P("dos") + "</w:tc></w:tr></w:tbl>" + P("tres")));
    // "Uno\r" 0-4, "dos\r\a" 4-9, row end 9-11, "tres\r" 11-16
    auto ps = d.Paragraphs();
    // Stops here on a wrong count, as the loop below asks for items 1 to 3.
    ASSERT_EQ(ps.Count(), 3);
    // The gap from 9 to 11 is the row end, which belongs to no paragraph.
    const std::pair<long, long> esperados[] = {{0, 4}, {4, 9}, {11, 16}};
    for (long i = 1; i <= 3; ++i) {
        auto r = ps.Item(i).Range();
        EXPECT_EQ(std::make_pair(r.Start(), r.End()), esperados[i - 1]) << i;
    }
    EXPECT_EQ(ps.Item(2).Range().Text(), "dos\r\u0007");
    // The end is exclusive: positions 1 to 5 are n, o, \r, d, o.
    EXPECT_EQ(d.Range(1, 6).Text(), "no\rdo");
    // A paragraph counts even if the range covers only part of it.
    EXPECT_EQ(d.Range(1, 6).Paragraphs().Count(), 2);
    // An empty range still has the paragraph it stands in, here 11-16.
    EXPECT_EQ(d.Range(12, 12).Paragraphs().Item(1).Range().Text(), "tres\r");
    // Items are numbered from the start of the range, not of the story.
    EXPECT_EQ(d.Range(2, 3).Characters().Item(1).Text(), "o");
    EXPECT_EQ(d.Range(14, 99).Text(), "s\r");  // an end past the story stops at it
    EXPECT_EQ(NumeroDeError([&] { d.Range(-1, 2); }), err::LlamadaNoValida);
    EXPECT_EQ(NumeroDeError([&] { d.Characters().Item(17); }), errt::MiembroInexistente);
    EXPECT_EQ(NumeroDeError([&] { ps.Item(0); }), errt::MiembroInexistente);
}

// Words: the unit takes the blanks after it; punctuation, marks and the
// end of a cell are units of their own. Item 109 reads "El producto " as
// two words with their blanks; item 132 reads "CONSUMIDOR" bare before a
// comma or the paragraph's end.
TEST(Palabras, SplitAsTheEditorMovesByWord) {
    struct Caso {
        // UTF-32 gives every code point one position, so the offsets can cut "llegó" without
        // splitting the ó.
        std::u32string texto;
        std::vector<std::u32string> unidades;
    };
    // Blanks with no word before them form a unit, as in "  sangría". Punctuation takes the blanks
    // after it ("? "), a tab does not join the word before it, and the two characters of a cell
    // end stay together.
    const Caso casos[] = {
        {U"El producto llegó.\r", {U"El ", U"producto ", U"llegó", U".", U"\r"}},
        {U"del CONSUMIDOR, y al CONSUMIDOR\r", {U"del ", U"CONSUMIDOR", U", ", U"y ", U"al ", U"CONSUMIDOR", U"\r"}},
        {U"  sangría\tcon tab\r", {U"  ", U"sangría", U"\t", U"con ", U"tab", U"\r"}},
        {U"celda\r\u0007¿Qué? ¡Sí!\r", {U"celda", U"\r\u0007", U"¿", U"Qué", U"? ", U"¡", U"Sí", U"!", U"\r"}},
        {U"Año 2024 núm. 3\r", {U"Año ", U"2024 ", U"núm", U". ", U"3", U"\r"}},
    };
    for (const auto& c : casos) {
        std::vector<std::u32string> hechas;
        // Each pair is a start and an exclusive end, hence the length b - a.
        for (auto [a, b] : DividirEnPalabras(c.texto)) hechas.push_back(c.texto.substr(a, b - a));
        EXPECT_EQ(hechas, c.unidades) << DesdeUtf32(c.texto);
    }
}

TEST(Palabras, RangeWordsAreCutToTheRange) {
    Application app;
    auto& d = app.Documents().Open("Caso.docx", prueba::DocumentoAMano(P("El producto llegó.")));
    // The five are "El ", "producto ", "llegó", "." and the paragraph mark.
    EXPECT_EQ(d.Words().Count(), 5);
    EXPECT_EQ(d.Words().Item(2).Text(), "producto ");
    // Position 4 is the r of "producto" and 14 falls after the second l of "llegó", so both words
    // are cut, one at its front and one at its back.
    auto w = d.Range(4, 14).Words();  // "roducto ll"
    ASSERT_EQ(w.Count(), 2);
    EXPECT_EQ(w.First().Text(), "roducto ");
    EXPECT_EQ(w.Last().Text(), "ll");
}

}  // namespace
