// Text: characters with 13 and 11, fields, Characters, Runs, Lines and
// paragraphs; the format inherited along the chain (font, colour with theme
// modifiers, bullets per level, anchor and orientation); writing text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// `cuerpo` is what goes inside the text body, from a:bodyPr on. The empty argument leaves out
// p:style, so no font reference interferes, and txBox="1" marks the shape as a text box. A second
// box on the same slide needs another `id`.
std::string Caja(std::string_view cuerpo, std::string_view nombre = "Caja", int id = 2) {
    return prueba::Forma(id, nombre, "<a:prstGeom prst=\"rect\"/>", {}, cuerpo, "<p:cNvSpPr txBox=\"1\"/>");
}

Shape Primera(Presentation& p) { return p.Slides().Item(1).Shapes().Item(1); }

TEST(TextRange, ParagraphsBreaksFieldsAndLines) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(Caja(
        "<a:bodyPr/><a:p><a:r><a:t>Uno</a:t></a:r><a:r><a:rPr b=\"1\"/><a:t> y</a:t></a:r></a:p>"
        "<a:p><a:pPr lvl=\"1\"/><a:r><a:t>Dos</a:t></a:r><a:br/><a:r><a:t>Tres</a:t></a:r></a:p>"
        "<a:p><a:fld id=\"{1}\" type=\"datetime1\"><a:t>18/12/2026</a:t></a:fld><a:r><a:t>  </a:t></a:r></a:p>")));
    auto t = Primera(p).TextFrame().TextRange();
    // Paragraphs are joined with character 13, with none after the last one, and a line break
    // inside a paragraph reads as character 11. A field contributes the text stored in it.
    EXPECT_EQ(t.Text(), "Uno y\rDos\vTres\r18/12/2026  ");
    EXPECT_EQ(t.TrimText(), "Uno y\rDos\vTres\r18/12/2026");
    // The separators count: 6 characters with "Uno y" and its mark, 9 with "Dos", the break,
    // "Tres" and the mark, and 12 in the last paragraph, which has no mark, make 27.
    EXPECT_EQ(t.Length(), 27);
    EXPECT_EQ(t.ParagraphsCount(), 3);
    EXPECT_EQ(t.Paragraphs(1).Text(), "Uno y\r");
    EXPECT_EQ(t.Paragraphs(2).Text(), "Dos\vTres\r");
    EXPECT_EQ(t.Paragraphs(3).Text(), "18/12/2026  ");
    // The file counts levels from 0 and the model from 1, so lvl="1" reads 2 and a paragraph
    // without the attribute reads 1.
    EXPECT_EQ(t.Paragraphs(2).IndentLevel(), 2);
    EXPECT_EQ(t.Paragraphs(1).IndentLevel(), 1);
    EXPECT_EQ(NumeroDeError([&] { t.Paragraphs(4); }), errp::NoEncontrado);
    // A line is a paragraph, or its part between line breaks.
    ASSERT_EQ(t.LinesCount(), 4);
    // Each line keeps the character that ends it, 13 or 11, so the four pieces put together give
    // the whole text again.
    const char* lineas[] = {"Uno y\r", "Dos\v", "Tres\r", "18/12/2026  "};
    for (long i = 1; i <= 4; ++i) EXPECT_EQ(t.Lines(i).Text(), lineas[i - 1]) << i;
    // "Tres" begins after a line break, yet it still belongs to the second paragraph and answers
    // with that paragraph's level.
    EXPECT_EQ(t.Lines(3).IndentLevel(), 2);
    // The arguments are a start counted from 1 and a length. Characters 2 to 4 cross from the
    // first run, "Uno", into the second, " y".
    EXPECT_EQ(t.Characters(2, 3).Text(), "no ");
    EXPECT_EQ(t.Characters(5, 1).Font().Bold(), msoTrue);
    // Characters 1 to 5 cover a plain run and a bold one, so neither true nor false would do and
    // the mixed value comes back.
    EXPECT_EQ(t.Characters(1, 5).Font().Bold(), msoTriStateMixed);
    // A length that runs past the end is cut short: from character 26 just 2 of the 27 are left,
    // the trailing spaces.
    EXPECT_EQ(t.Characters(26, 9).Text(), "  ");
    // The field counts as a run and the line break does not: "Uno", " y", "Dos", "Tres", the date
    // and the spaces make six.
    EXPECT_EQ(t.RunsCount(), 6);
    EXPECT_EQ(t.Runs(2).Text(), " y");
    EXPECT_EQ(t.Runs(5).Text(), "18/12/2026");
    EXPECT_EQ(t.Paragraphs(2).Lines(2).Text(), "Tres\r");
}

TEST(TextRange, SlideNumberFieldsShowTheSlidesNumber) {
    const std::string campo = "<a:bodyPr/><a:p><a:r><a:t>Página </a:t></a:r><a:fld id=\"{1}\" type=\"slidenum\"><a:t>&lt;number&gt;</a:t></a:fld></a:p>";
    prueba::PresentacionAMano d;
    // Each slide is given as its shapes, the number of its layout and extra XML. The empty first
    // slide puts the field on slide 2, so its number cannot be confused with a default of 1.
    d.diapositivas = {{"", 5, {}}, {Caja(campo), 5, {}}};
    Presentation p("x.pptx", prueba::PresentacionBytes(d));
    // The field's stored text is a literal "<number>", so a 2 here can come just from the slide's
    // position.
    EXPECT_EQ(p.Slides().Item(2).Shapes().Item(1).TextFrame().TextRange().Text(), "Página 2");
    // The move leaves the stored text of the field alone; the number has to be worked out again
    // when the text is read.
    p.Slides().Item(2).MoveTo(1);
    EXPECT_EQ(p.Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text(), "Página 1");
}

TEST(TextRange, WritingKeepsTheFirstRunsFormat) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(Caja(
        "<a:bodyPr/><a:p><a:pPr algn=\"r\"/><a:r><a:rPr sz=\"2400\" i=\"1\"/><a:t>Viejo</a:t></a:r>"
        "<a:r><a:rPr sz=\"1000\"/><a:t> texto</a:t></a:r></a:p>")));
    auto s = Primera(p);
    // Character 13 starts a new paragraph and character 11 becomes a line break. The two old runs
    // give way to the new text, which takes the first run's 24 points and italic; the second run's
    // 10 points are dropped.
    s.TextFrame().TextRange().Text("Uno\rDos\vTres");
    auto t = s.TextFrame().TextRange();
    EXPECT_EQ(t.Text(), "Uno\rDos\vTres");
    EXPECT_EQ(t.Font().Size(), 24);
    EXPECT_EQ(t.Font().Italic(), msoTrue);
    // The right alignment belonged to the single old paragraph, so finding it on the second new
    // one shows that paragraph properties are carried to each paragraph written.
    EXPECT_EQ(t.Paragraphs(2).ParagraphFormat().Alignment(), 3);
    // In place inside a paragraph: the rest keeps its runs.
    t.Paragraphs(2).Characters(1, 3).Text("Cuatro");
    EXPECT_EQ(s.TextFrame().TextRange().Text(), "Uno\rCuatro\vTres");
    // A format set on some characters splits their runs.
    s.TextFrame().TextRange().Characters(2, 2).Font().Bold(msoTrue);
    auto u = s.TextFrame().TextRange();
    EXPECT_EQ(u.Characters(1, 1).Font().Bold(), msoFalse);
    EXPECT_EQ(u.Characters(2, 2).Font().Bold(), msoTrue);
    EXPECT_EQ(u.Paragraphs(1).Text(), "Uno\r");
    // Characters 2 to 6 are "no", the paragraph mark and "Cu". Text cannot be replaced in place
    // across two paragraphs, so the write is refused.
    EXPECT_EQ(NumeroDeError([&] { u.Characters(2, 5).Text("x"); }), errp::AccionNoAdmitida);
}

// Run properties through the chain: the run, the shape's list style, the
// layout and master placeholders, the master's text styles, the font
// reference, the presentation's default, the theme.
TEST(Inheritance, FontThroughTheChain) {
    // `diseno` is the number of the layout the slide uses, which decides the placeholders and
    // master styles that can be inherited. `tamano` is in points, while the file stores
    // hundredths: 1234 reads 12.34.
    struct Caso {
        const char* que;
        std::string formas;
        int diseno;
        double tamano;
        const char* fuente;
    };
    // Builds a text body with one run. Passing an empty `rPr` leaves the run without properties,
    // so its font has to come from further along the chain.
    const auto cuerpo = [](const char* rPr, const char* lst = "<a:lstStyle/>") {
        return std::string("<a:bodyPr/>") + lst + "<a:p><a:r>" + rPr + "<a:t>x</a:t></a:r></a:p>";
    };
    // Each case stops at a later link of the chain. The names starting with a plus sign refer to
    // the theme's fonts, so "+mj-lt" and a "major" reference read Cambria while the minor font is
    // Calibri. A font reference supplies the typeface but no size, which is why the last case
    // keeps the default 18 points.
    const Caso casos[] = {
        {"own run", Caja(cuerpo("<a:rPr sz=\"1234\"><a:latin typeface=\"Arial\"/></a:rPr>")), 5, 12.34, "Arial"},
        {"shape list style",
         Caja(cuerpo("<a:rPr/>", "<a:lstStyle><a:lvl1pPr><a:defRPr sz=\"2000\"><a:latin typeface=\"+mj-lt\"/></a:defRPr></a:lvl1pPr></a:lstStyle>")),
         5, 20, "Cambria"},
        {"default text style of a text box", Caja(cuerpo("")), 5, 18, "Calibri"},
        {"title from the master title style",
         prueba::Marcador(2, "T", "type=\"title\"", {}, "<a:p><a:r><a:t>x</a:t></a:r></a:p>"), 2, 44, "Cambria"},
        {"body from the master body style",
         prueba::Marcador(2, "T", "idx=\"1\"", {}, "<a:p><a:r><a:t>x</a:t></a:r></a:p>"), 2, 32, "Calibri"},
        {"second level of the body style",
         prueba::Marcador(2, "T", "idx=\"1\"", {}, "<a:p><a:pPr lvl=\"1\"/><a:r><a:t>x</a:t></a:r></a:p>"), 2, 28,
         "Calibri"},
        {"footer from the other style",
         prueba::Marcador(2, "T", "type=\"ftr\" idx=\"11\"", {}, "<a:p><a:r><a:t>x</a:t></a:r></a:p>"), 1, 18,
         "Calibri"},
        {"font reference of the shape's style",
         prueba::Forma(2, "S", "", "<p:style><a:lnRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:lnRef>"
                                   "<a:fillRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:fillRef>"
                                   "<a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef>"
                                   "<a:fontRef idx=\"major\"><a:schemeClr val=\"lt1\"/></a:fontRef></p:style>",
                       cuerpo("")),
         5, 18, "Cambria"},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(c.formas, c.diseno));
        auto f = Primera(p).TextFrame().TextRange().Font();
        EXPECT_EQ(f.Size(), c.tamano) << c.que;
        EXPECT_EQ(f.Name(), c.fuente) << c.que;
    }
}

TEST(Inheritance, ShapesOfOneSlideKeepTheirOwnFontReference) {
    // Runs without properties of their own take font and colour from their
    // shape's font reference; shapes whose references differ anywhere (the
    // font, the colour, a modifier of it) must not answer for each other.
    struct Caso {
        const char* referencia;
        const char* fuente;
        long rgb;
    };
    // Neighbouring entries differ in just one thing: the font, then the colour, then the modifier.
    // lumMod 50% halves the lightness of red FF0000 to 800000, read as 0x000080. The last repeats
    // the first, so equal references must still agree after different ones have been read.
    const Caso casos[] = {
        {"<a:fontRef idx=\"major\"><a:schemeClr val=\"lt1\"/></a:fontRef>", "Cambria", 0xFFFFFF},
        {"<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef>", "Calibri", 0xFFFFFF},
        {"<a:fontRef idx=\"minor\"><a:schemeClr val=\"accent2\"/></a:fontRef>", "Calibri", 0x0000FF},
        {"<a:fontRef idx=\"minor\"><a:schemeClr val=\"accent2\"><a:lumMod val=\"50000\"/></a:schemeClr></a:fontRef>", "Calibri",
         0x000080},
        {"<a:fontRef idx=\"major\"><a:schemeClr val=\"lt1\"/></a:fontRef>", "Cambria", 0xFFFFFF},
    };
    std::string formas;
    // Ids go up from 2 so that each shape on the slide has its own; sharing one would make the
    // shapes ambiguous.
    int id = 2;
    for (auto& c : casos) {
        formas += prueba::Forma(id++, "S", "", std::string("<p:style><a:lnRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:lnRef>"
                                                "<a:fillRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:fillRef>"
                                                "<a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef>") +
                                                c.referencia + "</p:style>",
                                "<a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>x</a:t></a:r></a:p>");
    }
    Presentation p("x.pptx", prueba::UnaDiapositiva(formas, 5));
    // Twice over, so what the first reading remembered is read back too.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // Shapes were appended in the order of the cases, so case i is shape i + 1.
        for (long i = 0; i < static_cast<long>(std::size(casos)); ++i) {
            auto f = p.Slides().Item(1).Shapes().Item(i + 1).TextFrame().TextRange().Font();
            EXPECT_EQ(f.Name(), casos[i].fuente) << casos[i].referencia;
            EXPECT_EQ(f.Color().RGB(), casos[i].rgb) << casos[i].referencia;
        }
    }
}

TEST(Inheritance, LayoutPlaceholderListStyleWinsOverTheMaster) {
    // The layout's title gets its own list style: size 30, bold.
    auto bytes = prueba::UnaDiapositiva(
        prueba::Marcador(2, "T", "type=\"title\"", {}, "<a:p><a:r><a:rPr i=\"1\"/><a:t>x</a:t></a:r></a:p>"), 4);
    Presentation p("x.pptx", bytes);
    auto disenoTitulo = p.Slides().Item(1).CustomLayout().Shapes().Item(1).Xml();
    // The layout's title must already have an a:lstStyle: pugixml turns appending to a missing
    // node into a no-op, and the size below would then come from the master.
    auto lst = disenoTitulo.child("p:txBody").child("a:lstStyle");
    auto lvl = lst.append_child("a:lvl1pPr").append_child("a:defRPr");
    // The size is in hundredths of a point. These edits go straight to the XML, past the model's
    // methods, so they are made before the first font is read.
    lvl.append_attribute("sz") = "3000";
    lvl.append_attribute("b") = "1";
    auto f = Primera(p).TextFrame().TextRange().Font();
    // Size and bold come from the layout while italic comes from the run itself: a run that sets
    // one property still inherits the others. What no link sets reads as false.
    EXPECT_EQ(f.Size(), 30);
    EXPECT_EQ(f.Bold(), msoTrue);
    EXPECT_EQ(f.Italic(), msoTrue);
    EXPECT_EQ(f.Underline(), msoFalse);
    EXPECT_EQ(f.Emboss(), msoFalse);
    EXPECT_EQ(f.Shadow(), msoFalse);
}

TEST(Inheritance, ColoursWithThemeModifiersAndTheColourMap) {
    struct Caso {
        const char* color;
        long rgb;
        long tema;
    };
    // RGB values hold red in the low byte. With red at lightness 50%, lumMod and lumOff of 50%
    // give 25% + 50% = 75%, FF8080. Tint and shade work on linear light: halfway between 0 and 1
    // is BC in sRGB, hence FFBCBC and BCBCBC. satMod 0 leaves grey at the same lightness, 808080.
    // The theme index stays that of the base colour, whatever the modifiers.
    const Caso casos[] = {
        {"<a:srgbClr val=\"123456\"/>", 0x563412, 0},
        {"<a:schemeClr val=\"accent2\"/>", 0x0000FF, 6},
        {"<a:schemeClr val=\"accent2\"><a:lumMod val=\"50000\"/></a:schemeClr>", 0x000080, 6},
        {"<a:schemeClr val=\"accent2\"><a:lumMod val=\"50000\"/><a:lumOff val=\"50000\"/></a:schemeClr>", 0x8080FF, 6},
        {"<a:schemeClr val=\"accent2\"><a:tint val=\"50000\"/></a:schemeClr>", 0xBCBCFF, 6},
        {"<a:schemeClr val=\"bg1\"><a:shade val=\"50000\"/></a:schemeClr>", 0xBCBCBC, 14},
        {"<a:schemeClr val=\"accent2\"><a:satMod val=\"0\"/></a:schemeClr>", 0x808080, 6},
        {"<a:schemeClr val=\"tx1\"/>", 0x000000, 13},
        {"<a:schemeClr val=\"tx2\"/>", 0x7D491F, 15},
        {"<a:schemeClr val=\"accent3\"/>", 0x59BB9B, 7},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(Caja(std::string("<a:bodyPr/><a:p><a:r><a:rPr><a:solidFill>") +
                                                             c.color + "</a:solidFill></a:rPr><a:t>x</a:t></a:r></a:p>")));
        auto color = Primera(p).TextFrame().TextRange().Font().Color();
        EXPECT_EQ(color.RGB(), c.rgb) << c.color;
        EXPECT_EQ(color.ObjectThemeColor(), c.tema) << c.color;
    }
    // A slide's colour map override: the text colour becomes light 1.
    prueba::PresentacionAMano d;
    // The third member holds the slide's own colour map. It sends tx1 to lt1, so text that asks
    // for the usual text colour turns from black to white on this slide.
    d.diapositivas = {{Caja("<a:bodyPr/><a:p><a:r><a:t>x</a:t></a:r></a:p>"), 5,
                       "<p:clrMapOvr><a:overrideClrMapping bg1=\"dk1\" tx1=\"lt1\" bg2=\"dk2\" tx2=\"lt2\" accent1=\"accent1\" "
                       "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" "
                       "hlink=\"hlink\" folHlink=\"folHlink\"/></p:clrMapOvr>"}};
    Presentation p("x.pptx", prueba::PresentacionBytes(d));
    EXPECT_EQ(Primera(p).TextFrame().TextRange().Font().Color().RGB(), 0xFFFFFF);
    // A plain RGB colour does not go through the colour map, so it reads back just as written.
    Primera(p).TextFrame().TextRange().Font().Color().RGB(0x0000FF);
    EXPECT_EQ(Primera(p).TextFrame().TextRange().Font().Color().RGB(), 0x0000FF);
}

TEST(Bullets, PerLevelFromTheMasterAndNoneInTextBoxes) {
    struct Caso {
        const char* que;
        std::string formas;
        // `tipo` is 0 none, 1 character, 2 numbered and 3 picture. `estilo` is -1 unless the
        // bullet is numbered, and `caracter` is 0 unless it is a character.
        long tipo, estilo, caracter;
        const char* fuente;
    };
    auto cuerpo = [](const char* pPr) { return std::string("<a:p>") + pPr + "<a:r><a:t>x</a:t></a:r></a:p>"; };
    // The master's body style gives a different character per level, 0x2022 and 0x2013. Without a
    // bullet font the text's own is reported, Calibri in the text boxes; a:buNone removes the
    // bullet but not the master's bullet font, so Arial remains. For symbol fonts, U+F071 is read
    // without its 0xF000 offset: 0x71 is 113, the same as a plain "q".
    const Caso casos[] = {
        {"body level 1", prueba::Marcador(2, "C", "idx=\"1\"", {}, cuerpo("")), 1, -1, 0x2022, "Arial"},
        {"body level 2", prueba::Marcador(2, "C", "idx=\"1\"", {}, cuerpo("<a:pPr lvl=\"1\"/>")), 1, -1, 0x2013, "Arial"},
        {"text box", Caja("<a:bodyPr/>" + cuerpo("")), 0, -1, 0, "Calibri"},
        {"numbered 1)", Caja("<a:bodyPr/>" + cuerpo("<a:pPr><a:buAutoNum type=\"arabicParenR\"/></a:pPr>")), 2, 2, 0, "Calibri"},
        {"picture", Caja("<a:bodyPr/>" + cuerpo("<a:pPr><a:buBlip><a:blip r:embed=\"rId5\"/></a:buBlip></a:pPr>")), 3, -1, 0, "Calibri"},
        {"none over the master", prueba::Marcador(2, "C", "idx=\"1\"", {}, cuerpo("<a:pPr><a:buNone/></a:pPr>")), 0, -1, 0, "Arial"},
        // The scenario's symbol-font "q" as the editor writes it back, and as written first.
        {"symbol font from U+F071",
         Caja("<a:bodyPr/>" + cuerpo("<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"\xEF\x81\xB1\"/></a:pPr>")), 1, -1,
         113, "Wingdings"},
        {"symbol font q", Caja("<a:bodyPr/>" + cuerpo("<a:pPr><a:buFont typeface=\"Wingdings\"/><a:buChar char=\"q\"/></a:pPr>")),
         1, -1, 113, "Wingdings"},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(c.formas));
        auto b = Primera(p).TextFrame().TextRange().ParagraphFormat().Bullet();
        EXPECT_EQ(b.Type(), c.tipo) << c.que;
        EXPECT_EQ(b.Visible(), c.tipo == 0 ? msoFalse : msoTrue) << c.que;
        EXPECT_EQ(b.Style(), c.estilo) << c.que;
        EXPECT_EQ(b.Character(), c.caracter) << c.que;
        EXPECT_EQ(b.FontName(), c.fuente) << c.que;
    }
    // The schema's names and the model's numbers are checked in both directions, so that a style
    // which is read can be written back under the same name.
    const std::pair<const char*, long> estilos[] = {
        {"alphaLcPeriod", 0}, {"alphaUcPeriod", 1}, {"arabicParenR", 2}, {"arabicPeriod", 3},
        {"romanLcPeriod", 6}, {"romanUcPeriod", 7}, {"arabicPlain", 13}, {"romanUcParenR", 15},
    };
    for (auto& [tipo, n] : estilos) {
        EXPECT_EQ(NumeroDeEstiloDeVineta(tipo), n) << tipo;
        EXPECT_EQ(TipoDeEstiloDeVineta(n), tipo) << n;
    }
}

TEST(Bullets, WritingBulletsAndLevels) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(Caja("<a:bodyPr/><a:p><a:r><a:t>a</a:t></a:r></a:p><a:p><a:r><a:t>b</a:t></a:r></a:p>")));
    auto t = Primera(p).TextFrame().TextRange();
    // Setting the character is enough to turn the bullet on, and the font that follows must not
    // reset the character. The second paragraph is left without a bullet, which makes the type of
    // the whole range mixed.
    t.Paragraphs(1).ParagraphFormat().Bullet().Character(113);
    t.Paragraphs(1).ParagraphFormat().Bullet().FontName("Wingdings");
    EXPECT_EQ(t.Paragraphs(1).ParagraphFormat().Bullet().Character(), 113);
    EXPECT_EQ(t.ParagraphFormat().Bullet().Type(), ppBulletMixed);
    // Writing to the whole range reaches both paragraphs, so the mixed type becomes uniform: the
    // first one's character gives way to style 2, a number with a closing parenthesis.
    t.ParagraphFormat().Bullet().Style(2);
    EXPECT_EQ(t.ParagraphFormat().Bullet().Type(), ppBulletNumbered);
    EXPECT_EQ(t.ParagraphFormat().Bullet().Style(), 2);
    t.ParagraphFormat().Bullet().Visible(msoFalse);
    EXPECT_EQ(t.ParagraphFormat().Bullet().Type(), ppBulletNone);
    // Only the second paragraph is demoted; the range, whose paragraphs now stand at levels 1 and
    // 2, answers with the first one's level.
    t.Paragraphs(2).IndentLevel(2);
    EXPECT_EQ(t.Paragraphs(2).IndentLevel(), 2);
    EXPECT_EQ(t.IndentLevel(), 1);
    // The bullet elements stay in schema order: font before the bullet.
    auto pPr = Primera(p).Xml().child("p:txBody").child("a:p").child("a:pPr");
    EXPECT_STREQ(pPr.first_child().name(), "a:buFont");
}

TEST(Inheritance, AnchorOrientationAndColumns) {
    struct Caso {
        const char* que;
        std::string formas;
        long anclaje, orientacion, columnas;
        double espacio;
    };
    auto caja = [](const char* bodyPr) { return Caja(std::string(bodyPr) + "<a:p/>"); };
    // Anchors are 1 top, 3 middle and 4 bottom; orientations are 1 horizontal, 2 upward, 3
    // downward and 4 for the eaVert writing. Whatever is set nowhere falls back to top,
    // horizontal, one column and no spacing. Spacing is stored in EMU: 468000 / 12700 is about
    // 36.85 points.
    const Caso casos[] = {
        {"own middle", caja("<a:bodyPr anchor=\"ctr\"/>"), 3, 1, 1, 0},
        {"own bottom vertical", caja("<a:bodyPr anchor=\"b\" vert=\"vert\"/>"), 4, 3, 1, 0},
        {"upward", caja("<a:bodyPr vert=\"vert270\"/>"), 1, 2, 1, 0},
        {"the editor's vertical writing", caja("<a:bodyPr vert=\"eaVert\"/>"), 1, 4, 1, 0},
        {"two columns 1.3 cm apart", caja("<a:bodyPr numCol=\"2\" spcCol=\"468000\"/>"), 1, 1, 2, 468000 / 12700.0},
        {"body placeholder from the master", prueba::Marcador(2, "C", "idx=\"1\""), 1, 1, 1, 0},
        {"title placeholder without anchor anywhere", prueba::Marcador(2, "C", "type=\"title\""), 1, 1, 1, 0},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(c.formas));
        auto s = Primera(p);
        EXPECT_EQ(s.TextFrame().VerticalAnchor(), c.anclaje) << c.que;
        EXPECT_EQ(s.TextFrame().Orientation(), c.orientacion) << c.que;
        EXPECT_EQ(s.TextFrame2().Column().Number(), c.columnas) << c.que;
        EXPECT_DOUBLE_EQ(s.TextFrame2().Column().Spacing(), c.espacio) << c.que;
    }
    // The master's body anchor reaches a slide through a layout that has none.
    Presentation p("x.pptx", prueba::UnaDiapositiva(prueba::Marcador(2, "C", "idx=\"1\"")));
    auto maestro = p.SlideMaster().Shapes().Item("Texto 2");
    // Written on the master's shape and read below through the slide's placeholder, which has
    // neither attribute in its own a:bodyPr.
    maestro.TextFrame().VerticalAnchor(3);
    maestro.TextFrame().Orientation(2);
    EXPECT_EQ(Primera(p).TextFrame().VerticalAnchor(), 3);
    EXPECT_EQ(Primera(p).TextFrame().Orientation(), 2);
    Primera(p).TextFrame2().Column().Number(2);
    // The spacing is given in points and stored in EMU: 36 × 12700 = 457200.
    Primera(p).TextFrame2().Column().Spacing(36);
    EXPECT_EQ(Primera(p).Xml().child("p:txBody").child("a:bodyPr").attribute("spcCol").as_llong(), 457200);
}

TEST(TextEffect, FirstRunAndFirstParagraph) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(Caja(
        "<a:bodyPr><a:prstTxWarp prst=\"textPlain\"/></a:bodyPr><a:p><a:pPr algn=\"ctr\"/>"
        "<a:r><a:rPr sz=\"5400\" b=\"1\" normalizeH=\"1\"><a:latin typeface=\"Times New Roman\"/></a:rPr><a:t>Arte</a:t></a:r>"
        "<a:r><a:rPr sz=\"1000\" i=\"1\"/><a:t> y más</a:t></a:r></a:p>")));
    // The two runs differ in size, bold and italic, so each reading tells which one answers. The
    // format comes from the first run, so italic is false although the second run has it, while
    // the text covers both. A centred paragraph reads as alignment 2.
    auto e = Primera(p).TextEffect();
    EXPECT_EQ(e.NormalizedHeight(), msoTrue);
    EXPECT_EQ(e.Alignment(), 2);
    EXPECT_EQ(e.FontName(), "Times New Roman");
    EXPECT_EQ(e.FontSize(), 54);
    EXPECT_EQ(e.FontBold(), msoTrue);
    EXPECT_EQ(e.FontItalic(), msoFalse);
    EXPECT_EQ(e.Text(), "Arte y más");
    Presentation q("x.pptx", prueba::UnaDiapositiva(Caja("<a:bodyPr/><a:p><a:r><a:t>x</a:t></a:r></a:p>")));
    EXPECT_EQ(Primera(q).TextEffect().NormalizedHeight(), msoFalse);
}

// A view keeps what it resolved only until the next change made through
// the model: read, written through another view, read again through the
// first one.
TEST(Views, ReadTheWriteMadeThroughAnotherView) {
    using Lectura = std::function<std::string()>;
    struct Caso {
        const char* que;
        std::string bytes;
        // Receives the presentation and returns the reader. The view must be created here and
        // captured by the reader; one created inside the reader would be new on each call and
        // could not show a stale value.
        std::function<Lectura(Presentation&)> vista;  // the view, made once and kept
        std::function<void(Presentation&)> escribir;
        std::string antes, despues;
    };
    // Makes a new range on each call, so when `escribir` uses it the write goes through another
    // view than the one the reader keeps.
    const auto texto = [](Presentation& p) { return Primera(p).TextFrame().TextRange(); };
    // The parameter's type, a const getter returning long, picks the reading overload when
    // &Font::Bold is passed, since the same name also writes. The captures are by copy because the
    // returned functions outlive this call.
    const auto fuente = [texto](long (Font::*leer)() const) {
        return [texto, leer](Presentation& p) -> Lectura {
            auto f = texto(p).Font();
            return [f, leer] { return std::to_string((f.*leer)()); };
        };
    };
    const auto caja = prueba::UnaDiapositiva(Caja("<a:bodyPr/><a:p><a:r><a:t>Uno y</a:t></a:r></a:p>"), 5);
    const auto cuerpo = prueba::UnaDiapositiva(prueba::Marcador(2, "T", "idx=\"1\"", {}, "<a:p><a:r><a:t>x</a:t></a:r></a:p>"), 2);
    const auto titulo = prueba::Marcador(2, "T", "type=\"title\"", {}, "<a:p><a:r><a:t>x</a:t></a:r></a:p>");
    const auto dosPatrones = prueba::ConOtroPatron(prueba::UnaDiapositiva(titulo, 2), "Segundo", {2});
    // Expected values are text: -1 is true and -2 mixed. Sizes go through std::to_string on both
    // sides, since 32.0 becomes "32.000000". After the rewrite, the kept range still covers the
    // five characters of "Uno y", so it reads "Otro" and the line break, not the whole new text.
    const Caso casos[] = {
        {"a run's bold written", caja, fuente(&Font::Bold),
         [texto](Presentation& p) { texto(p).Font().Bold(msoTrue); }, "0", "-1"},
        {"part of the run made bold", caja, fuente(&Font::Bold),
         [texto](Presentation& p) { texto(p).Characters(2, 2).Font().Bold(msoTrue); }, "0", "-2"},
        {"a run's colour written", caja,
         [texto](Presentation& p) -> Lectura {
             auto f = texto(p).Font();
             return [f] { return std::to_string(f.Color().RGB()); };
         },
         [texto](Presentation& p) { texto(p).Font().Color().RGB(0x00FF00); }, "0", std::to_string(0x00FF00)},
        {"a paragraph demoted", cuerpo,
         [texto](Presentation& p) -> Lectura {
             auto f = texto(p).Font();
             return [f] { return std::to_string(f.Size()); };
         },
         [texto](Presentation& p) { texto(p).IndentLevel(2); }, std::to_string(32.0), std::to_string(28.0)},
        {"the slide moved onto a master with another title style", dosPatrones,
         [texto](Presentation& p) -> Lectura {
             // Gives the second master's titles 36 points, so that moving the slide there shows:
             // its size goes from the first master's 44 to 36.
             p.RaizDe("/ppt/slideMasters/slideMaster2.xml")
                 .child("p:txStyles").child("p:titleStyle").child("a:lvl1pPr").child("a:defRPr").attribute("sz") = "3600";
             // The line above edits the XML directly, which the model cannot notice, so the change
             // is announced by hand before the view is made.
             p.Cambio();
             auto f = texto(p).Font();
             return [f] { return std::to_string(f.Size()); };
         },
         [](Presentation& p) { p.Slides().Item(1).Design(p.Designs().Item(2)); }, std::to_string(44.0),
         std::to_string(36.0)},
        {"the text rewritten", caja,
         [texto](Presentation& p) -> Lectura {
             auto t = texto(p);
             return [t] { return t.Text() + "|" + std::to_string(t.RunsCount()); };
         },
         [texto](Presentation& p) { texto(p).Text("Otro\vtexto"); }, "Uno y|1", "Otro\v|1"},
        {"a shape added", caja,
         [](Presentation& p) -> Lectura {
             // The collection is kept and its last item looked up at each reading, so both the
             // count and the order of shapes have to be up to date.
             auto s = p.Slides().Item(1).Shapes();
             return [s] { return std::to_string(s.Count()) + " " + s.Item(s.Count()).Name(); };
         },
         [](Presentation& p) { p.Slides().Item(1).Shapes().AddShape(1, 10, 10, 50, 50).Name("Nueva"); }, "1 Caja", "2 Nueva"},
        {"a shape deleted", prueba::UnaDiapositiva(Caja("<a:bodyPr/><a:p/>") + Caja("<a:bodyPr/><a:p/>", "Otra", 3), 5),
         [](Presentation& p) -> Lectura {
             auto s = p.Slides().Item(1).Shapes();
             return [s] { return std::to_string(s.Count()) + " " + s.Item(1).Name(); };
         },
         [](Presentation& p) { p.Slides().Item(1).Shapes().Item(1).Delete(); }, "2 Caja", "1 Otra"},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", c.bytes);
        // The reader is declared after the presentation and so is destroyed before it; the view it
        // keeps never outlives the document.
        auto leer = c.vista(p);
        EXPECT_EQ(leer(), c.antes) << c.que;
        // The second reading can be answered from what the first one remembered, and it must agree
        // before the write puts that memory to the test.
        EXPECT_EQ(leer(), c.antes) << c.que << " (read again)";
        c.escribir(p);
        // The same reader as before the write, not a new one: a value still remembered from the
        // earlier readings would give `antes` here.
        EXPECT_EQ(leer(), c.despues) << c.que;
    }
}

}  // namespace
