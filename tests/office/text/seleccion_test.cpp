// The selection: the collapsed-selection rule, moves by character and by
// word, the story's ends, going to a bookmark or a field; Find/Replace
// across runs.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/modelo.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

// A collapsed selection (start equal to end) covers no text, yet here it reads one character, the
// one that follows it, and counts as one. A selection with an extent reads just what it spans.
TEST(Seleccion, ACollapsedSelectionReadsTheCharacterAtItsPlace) {
    Application app;
    app.Documents().Open("S.docx", prueba::DocumentoAMano(prueba::P("Hola mundo") + prueba::P("Fin")));
    auto s = app.Selection();
    struct Caso {
        long inicio, fin;
        const char* texto;
        long caracteres;
    };
    // "Hola mundo" takes positions 0 to 9 and its paragraph mark is at 10, so 10-10 reads the mark
    // just as 10-11 does. 5-10 ends before the mark and 0-11 takes it in.
    const Caso casos[] = {{0, 0, "H", 1}, {10, 10, "\r", 1}, {10, 11, "\r", 1}, {5, 10, "mundo", 5}, {0, 11, "Hola mundo\r", 11}};
    for (const auto& c : casos) {
        s.SetRange(c.inicio, c.fin);
        EXPECT_EQ(s.Text(), c.texto) << c.inicio << "-" << c.fin;
        EXPECT_EQ(s.Characters().Count(), c.caracteres) << c.inicio << "-" << c.fin;
    }
}

TEST(Seleccion, MovesByCharacterAndWord) {
    Application app;
    app.Documents().Open("S.docx", prueba::DocumentoAMano(prueba::P("El producto llegó, por fin.")));
    auto s = app.Selection();
    struct Paso {
        const char* que;
        // Default arguments do not apply through a member pointer, so each step spells out unit,
        // count and extension.
        long (Selection::*mover)(long, long, long);
        long unidad, cuantos, extender;
        const char* texto;  // what the selection reads after
        // The start is checked as well because the text alone is ambiguous: "l" stands at 1, 12
        // and 13, and "p" at 3 and 19.
        long inicio;
    };
    // Each step starts from the selection the previous one left, so their order matters. "El " is
    // 0-3 and "producto " 3-12. Collapsing lands on 12, then "llegó" and ", " are one word each,
    // which gives 19. Accented letters count as one position.
    const Paso pasos[] = {
        {"one word, extending", &Selection::MoveRight, wdWord, 1, wdExtend, "El ", 0},
        {"one more word", &Selection::MoveRight, wdWord, 1, wdExtend, "El producto ", 0},
        {"right without extending collapses to the end", &Selection::MoveRight, wdCharacter, 1, wdMove, "l", 12},
        {"two words on: the comma is a word", &Selection::MoveRight, wdWord, 2, wdMove, "p", 19},
        {"five characters, extending", &Selection::MoveRight, wdCharacter, 5, wdExtend, "por f", 19},
        {"left without extending collapses to the start", &Selection::MoveLeft, wdCharacter, 1, wdMove, "p", 19},
        {"a word back", &Selection::MoveLeft, wdWord, 1, wdMove, ",", 17},
    };
    s.HomeKey(wdStory);
    for (const auto& p : pasos) {
        (s.*p.mover)(p.unidad, p.cuantos, p.extender);
        EXPECT_EQ(s.Text(), p.texto) << p.que;
        EXPECT_EQ(s.Start(), p.inicio) << p.que;
    }
    // The end of the story is before its last paragraph mark, not after it, so the collapsed
    // selection reads that mark.
    s.EndKey(wdStory);
    EXPECT_EQ(s.Text(), "\r");
    s.WholeStory();
    EXPECT_EQ(s.Text(), "El producto llegó, por fin.\r");
}

TEST(Seleccion, GoesToBookmarksAndFields) {
    Application app;
    app.Documents().Open("S.docx", prueba::DocumentoAMano(
        "<w:p><w:r><w:t xml:space=\"preserve\">A </w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"e1\"/><w:r><w:t>marcado</w:t></w:r><w:bookmarkEnd w:id=\"0\"/>"
        "<w:fldSimple w:instr=\" DATE \"><w:r><w:t>hoy</w:t></w:r></w:fldSimple></w:p>"));
    auto s = app.Selection();
    // The bookmark is written "e1" and asked for as "E1": names match whatever their case.
    s.GoTo(wdGoToBookmark, 0, 0, "E1");
    EXPECT_EQ(s.Text(), "marcado");
    // Next is counted from the selection. It stands on the bookmark, past the PAGE field, so the
    // next field is DATE.
    s.GoTo(wdGoToField, wdGoToNext, 1);
    // The jump has to land on the field's begin mark, since a one-character range holds a field
    // only if the field begins inside it.
    EXPECT_EQ(app.ActiveDocument().Range(s.Start(), s.Start() + 1).Fields().Item(1).Code().Text(), " DATE ");
    // First ignores where the selection stands, so it goes back over DATE and the bookmark to
    // PAGE.
    s.GoTo(wdGoToField, wdGoToFirst, 1);
    EXPECT_EQ(app.ActiveDocument().Range(s.Start(), s.Start() + 1).Fields().Item(1).Code().Text(), " PAGE ");
}

// A selection inside a field (its code or its result) has that field among
// its fields; a range keeps to the fields that begin inside it.
TEST(Seleccion, FieldsOfASelectionInsideAField) {
    Application app;
    auto& d = app.Documents().Open("S.docx", prueba::DocumentoAMano(
        "<w:p><w:r><w:t xml:space=\"preserve\">A </w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> =SUM(ABOVE) </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1607.5</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t xml:space=\"preserve\"> fin</w:t></w:r></w:p>"));
    // "A " 0-1, begin mark 2, code 3-15, separator 16, result 17-22, end mark 23, " fin" 24-27.
    ASSERT_EQ(d.Range(17, 23).Text(), "1607.5");
    struct Caso {
        long inicio, fin, seleccion, rango;
        const char* que;
    };
    // The range count is 1 only where the span covers position 2, the begin mark. The selection
    // count is also 1 anywhere from the code to the end mark at 23, and drops to 0 from 24 on.
    const Caso casos[] = {
        {2, 3, 1, 1, "over the begin mark"},
        {1, 5, 1, 1, "from before the field into its code"},
        {17, 18, 1, 0, "a character of its result"},
        {17, 17, 1, 0, "collapsed at its result's start"},
        {5, 5, 1, 0, "inside its code"},
        {23, 24, 1, 0, "over its end mark"},
        {24, 26, 0, 0, "after it"},
        {0, 1, 0, 0, "before it"},
    };
    auto s = app.Selection();
    for (const auto& c : casos) {
        s.SetRange(c.inicio, c.fin);
        EXPECT_EQ(s.Fields().Count(), c.seleccion) << c.que;
        EXPECT_EQ(s.Range().Fields().Count(), c.rango) << c.que;
        if (c.seleccion == 1) {
            EXPECT_EQ(s.Fields().Item(1).Type(), wdFieldFormula) << c.que;
        }
    }
}

TEST(Buscar, ReplacesAcrossRunsAsAsked) {
    // The first word is split between a plain and a bold run, so it is found only if the search
    // reads the text of the runs joined.
    const std::string cuerpo =
        "<w:p><w:r><w:t>Al CONSU</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>MIDOR</w:t></w:r>"
        "<w:r><w:t xml:space=\"preserve\">, y a los consumidores</w:t></w:r></w:p>" + prueba::P("del consumidor.");
    struct Caso {
        const char* que;
        bool palabraEntera, mayusculas;
        long reemplazo;
        const char* texto;
    };
    // Without whole words, "consumidores" loses only its matched part and becomes "CLIENTEes".
    // Matching case leaves "CONSUMIDOR" alone.
    const Caso casos[] = {
        {"whole words, any case", true, false, wdReplaceAll, "Al CLIENTE, y a los consumidores\rdel CLIENTE.\r"},
        {"parts of words too", false, false, wdReplaceAll, "Al CLIENTE, y a los CLIENTEes\rdel CLIENTE.\r"},
        {"matching case", false, true, wdReplaceAll, "Al CONSUMIDOR, y a los CLIENTEes\rdel CLIENTE.\r"},
        {"the first one only", true, false, wdReplaceOne, "Al CLIENTE, y a los consumidores\rdel consumidor.\r"},
    };
    for (const auto& c : casos) {
        // Replacing changes the document, so each case opens its own.
        Application app;
        auto& d = app.Documents().Open("B.docx", prueba::DocumentoAMano(cuerpo));
        auto f = app.Selection().Find();
        f.ClearFormatting();
        f.Text = "consumidor";
        f.Replacement.Text = "CLIENTE";
        f.MatchWholeWord = c.palabraEntera;
        f.MatchCase = c.mayusculas;
        f.Wrap = wdFindContinue;
        EXPECT_TRUE(f.Execute(c.reemplazo)) << c.que;
        EXPECT_EQ(d.Content().Text(), c.texto) << c.que;
        EXPECT_FALSE(d.Saved());
    }
    Application app;
    app.Documents().Open("B.docx", prueba::DocumentoAMano(cuerpo));
    auto f = app.Selection().Find();
    f.Text = "CONSUMIDORES";
    // Without an argument, Execute replaces nothing and moves the selection to the match.
    EXPECT_TRUE(f.Execute());
    EXPECT_EQ(app.Selection().Text(), "consumidores");
    // "Al CONSUMIDOR" is 13 characters and ", y a los " 10 more, so the match starts at 23. The
    // run boundaries take up no position.
    EXPECT_EQ(app.Selection().Start(), 23);
}

}  // namespace
