// Formatting through its layers: document defaults, table style, paragraph
// style chain, numbering level, character style chain and direct
// formatting, with the theme's fonts and colours; mixed ranges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "documento_de_prueba.hpp"
#include "office/text/formato.hpp"
#include "office/xml/colores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using prueba::P;
using xml::Rgb;

namespace {

// Font sizes are in half points and spacing in twentieths, so the defaults give 22 / 2 = 11 and
// 200 / 20 = 10 points. The line value 276 is in 240ths of a line: 276 / 240 * 12 = 13.8 points.
// The defaults carry a theme font beside a plain name, to show which wins, and Enfasis is written
// before the EnfasisBase it builds on, so the chain can't be resolved in reading order.
const char* kEstilos =
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:ascii=\"Times New Roman\"/>"
    "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:keepNext/><w:spacing w:before=\"480\"/><w:jc w:val=\"center\"/><w:outlineLvl w:val=\"0\"/>"
    "<w:tabs><w:tab w:val=\"left\" w:pos=\"1440\"/><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"4320\"/></w:tabs></w:pPr>"
    "<w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\"/><w:b/><w:sz w:val=\"28\"/>"
    "<w:color w:val=\"365F91\" w:themeColor=\"accent1\" w:themeShade=\"BF\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Claro\"><w:name w:val=\"Claro\"/>"
    "<w:rPr><w:color w:val=\"000000\" w:themeColor=\"accent1\" w:themeTint=\"99\"/></w:rPr></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"Enfasis\"><w:name w:val=\"Enfasis\"/><w:basedOn w:val=\"EnfasisBase\"/>"
    "<w:rPr><w:color w:val=\"FF0000\"/></w:rPr></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"EnfasisBase\"><w:name w:val=\"EnfasisBase\"/>"
    "<w:rPr><w:i/><w:u w:val=\"words\"/><w:color w:val=\"00FF00\"/></w:rPr></w:style>"
    "<w:style w:type=\"table\" w:styleId=\"TablaAzul\"><w:name w:val=\"TablaAzul\"/>"
    "<w:pPr><w:jc w:val=\"right\"/></w:pPr><w:rPr><w:color w:val=\"0000FF\"/></w:rPr></w:style>";

// The list ids cross over the abstract ones, 1 to 0 and 2 to 1, so taking one kind for the other
// gives the wrong list. List 2 has indents only on its second level: 1080 / 20 = 54 points left
// and 432 / 20 = 21.6 hanging, which reads as a first-line indent of -21.6.
const char* kNumeracion =
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"•\"/>"
    "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.%2.\"/>"
    "<w:pPr><w:ind w:left=\"1080\" w:hanging=\"432\"/></w:pPr></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num><w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "</w:numbering>";

// accent1, 4F81BD, is the base of both themed colours in the styles: with themeShade BF (191 of
// 255, about 75%) it becomes 365F91, and with themeTint 99 (153 of 255, 60%) it becomes 95B3D7.
// The major and minor fonts differ from each other and from the plain name in the defaults, so a
// result tells where it came from.
const char* kTema =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Prueba\"><a:themeElements>"
    "<a:clrScheme name=\"Prueba\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
    "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"
    "<a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2><a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1></a:clrScheme>"
    "<a:fontScheme name=\"Prueba\"><a:majorFont><a:latin typeface=\"Arial Black\"/></a:majorFont>"
    "<a:minorFont><a:latin typeface=\"Cambria\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";

std::string Parrafo(std::string_view pPr, std::string_view runs) {
    return "<w:p><w:pPr>" + std::string(pPr) + "</w:pPr>" + std::string(runs) + "</w:p>";
}
// Writes the w:rPr even when it is empty. The test that edits a run's own formatting depends on
// that, because it appends to the existing element.
std::string ConRun(std::string_view rPr, std::string_view texto) {
    return "<w:r><w:rPr>" + std::string(rPr) + "</w:rPr><w:t>" + std::string(texto) + "</w:t></w:r>";
}

// Takes whole and real numbers alike, so an expected 0L and a seen 0.0 compare equal and the
// tables need not match the exact numeric type.
double N(const Variant& v) { return v.Tipo() == TipoVariant::Double ? v.Real() : static_cast<double>(v.Entero()); }

// "Color~": the colour the word processor writes for a theme colour with a
// shade, within one unit a channel (its own HLS arithmetic rounds apart).
void Comparar(const Variant& visto, const Variant& esperado, const std::string& que) {
    // The tolerance applies to each channel, since one unit of blue and one of red are very
    // different amounts in the packed number. The other branches go by the type of the expected
    // value: if text is expected and none comes back, a fixed text is compared in its place and
    // the check fails without reading text out of a number.
    if (que == "Color~") {
        long a = static_cast<long>(N(visto)), b = static_cast<long>(N(esperado));
        EXPECT_LE(std::abs(xml::Rojo(a) - xml::Rojo(b)), 1) << a;
        EXPECT_LE(std::abs(xml::Verde(a) - xml::Verde(b)), 1) << a;
        EXPECT_LE(std::abs(xml::Azul(a) - xml::Azul(b)), 1) << a;
    } else if (esperado.EsTexto()) EXPECT_EQ(visto.EsTexto() ? visto.Texto() : "<no texto>", esperado.Texto()) << que;
    else EXPECT_DOUBLE_EQ(N(visto), N(esperado)) << que;
}

// Only the properties listed in esperado are read, so a row says nothing about the rest. Each key
// is a name from the reader tables, or Color~ for the tolerant comparison.
struct Caso {
    const char* que;
    std::string cuerpo;
    std::vector<std::pair<std::string, Variant>> esperado;
};
// googletest finds this overload by argument-dependent lookup and prints the row's description in
// a failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.que; }

using LectorDeFuente = Variant (Font::*)() const;
// Pairs each property name with the member function that reads it, so a row is plain data. The
// lookup uses at, which throws on a name that isn't here, so a typing error in a row can't pass
// unnoticed.
const std::map<std::string, LectorDeFuente> kFuente = {
    {"Name", &Font::Name},         {"Size", &Font::Size},
    {"Bold", &Font::Bold},         {"Italic", &Font::Italic},
    {"Underline", &Font::Underline}, {"UnderlineColor", &Font::UnderlineColor},
    {"StrikeThrough", &Font::StrikeThrough}, {"DoubleStrikeThrough", &Font::DoubleStrikeThrough},
    {"Outline", &Font::Outline},   {"Emboss", &Font::Emboss},
    {"Shadow", &Font::Shadow},     {"Hidden", &Font::Hidden},
    {"SmallCaps", &Font::SmallCaps}, {"AllCaps", &Font::AllCaps},
    {"Color", &Font::Color},       {"Engrave", &Font::Engrave},
    {"Superscript", &Font::Superscript}, {"Subscript", &Font::Subscript},
    {"Spacing", &Font::Spacing},   {"Scaling", &Font::Scaling},
    {"Position", &Font::Position}, {"Kerning", &Font::Kerning},
    {"Animation", &Font::Animation}};

// Size, position and kerning are written in half points (25 is 12.5, 6 is 3, 28 is 14), spacing in
// twentieths (40 is 2) and scaling in percent. On reads as -1. In the row with a doubled w:sz, 30
// comes before 40, so 15 points are expected. The last row has a bold Arial run at 11 points and a
// plain Cambria one at 20: where they differ, numbers read wdUndefined and the name reads as
// empty, while italic and colour agree and keep their value.
const Caso kCasosDeFuente[] = {
    {"document defaults and the theme's minor font (the theme beats the name beside it)", P("x"),
     {{"Name", "Cambria"}, {"Size", 11.0}, {"Bold", 0L}, {"Italic", 0L}, {"Underline", 0L},
      {"UnderlineColor", wdColorAutomatic}, {"StrikeThrough", 0L}, {"DoubleStrikeThrough", 0L}, {"Outline", 0L},
      {"Emboss", 0L}, {"Shadow", 0L}, {"Hidden", 0L}, {"SmallCaps", 0L}, {"AllCaps", 0L}, {"Color", wdColorAutomatic},
      {"Engrave", 0L}, {"Superscript", 0L}, {"Subscript", 0L}, {"Spacing", 0.0}, {"Scaling", 100L}, {"Position", 0.0},
      {"Kerning", 0.0}, {"Animation", 0L}}},
    {"paragraph style: major font, theme colour darkened 25%", Parrafo("<w:pStyle w:val=\"Ttulo1\"/>", ConRun("", "T")),
     {{"Name", "Arial Black"}, {"Size", 14.0}, {"Bold", -1L}, {"Color~", Rgb(0x36, 0x5F, 0x91)}}},
    {"theme colour lightened 40%", Parrafo("<w:pStyle w:val=\"Claro\"/>", ConRun("", "T")),
     {{"Color", Rgb(0x95, 0xB3, 0xD7)}}},
    {"character style chain over the paragraph style, direct over both",
     Parrafo("<w:pStyle w:val=\"Ttulo1\"/>", ConRun("<w:rStyle w:val=\"Enfasis\"/><w:b w:val=\"0\"/>", "T")),
     {{"Bold", 0L}, {"Italic", -1L}, {"Underline", wdUnderlineWords}, {"Color", Rgb(255, 0, 0)}, {"Size", 14.0}}},
    {"direct formatting, every property",
     P("") + "<w:p>" +
         ConRun("<w:rFonts w:ascii=\"Arial\"/><w:caps/><w:smallCaps/><w:strike/><w:dstrike/><w:outline/><w:emboss/><w:shadow/>"
             "<w:imprint/><w:vanish/><w:vertAlign w:val=\"superscript\"/><w:spacing w:val=\"40\"/><w:w w:val=\"150\"/>"
             "<w:position w:val=\"6\"/><w:kern w:val=\"28\"/><w:effect w:val=\"sparkle\"/>"
             "<w:u w:val=\"double\" w:color=\"00FF00\"/><w:sz w:val=\"25\"/>",
             "x") +
         "</w:p>",
     {{"Name", "Arial"}, {"Size", 12.5}, {"AllCaps", -1L}, {"SmallCaps", -1L}, {"StrikeThrough", -1L},
      {"DoubleStrikeThrough", -1L}, {"Outline", -1L}, {"Emboss", -1L}, {"Shadow", -1L}, {"Engrave", -1L},
      {"Hidden", -1L}, {"Superscript", -1L}, {"Subscript", 0L}, {"Spacing", 2.0}, {"Scaling", 150L}, {"Position", 3.0},
      {"Kerning", 14.0}, {"Animation", 3L}, {"Underline", wdUnderlineDouble}, {"UnderlineColor", Rgb(0, 255, 0)}}},
    {"a property written twice in one layer: the first counts",
     Parrafo("<w:pStyle w:val=\"Ttulo1\"/>", ConRun("<w:sz w:val=\"30\"/><w:b w:val=\"0\"/><w:sz w:val=\"40\"/>", "T")),
     {{"Size", 15.0}, {"Bold", 0L}}},
    {"on/off in every spelling",
     "<w:p>" + ConRun("<w:b w:val=\"on\"/><w:i w:val=\"true\"/><w:caps w:val=\"1\"/><w:strike w:val=\"off\"/>"
                   "<w:vertAlign w:val=\"subscript\"/>", "x") + "</w:p>",
     {{"Bold", -1L}, {"Italic", -1L}, {"AllCaps", -1L}, {"StrikeThrough", 0L}, {"Subscript", -1L}}},
    {"table style under the paragraph's own",
     "<w:tbl><w:tblPr><w:tblStyle w:val=\"TablaAzul\"/></w:tblPr><w:tr><w:tc>" + P("c") + "</w:tc></w:tr></w:tbl>",
     {{"Color", Rgb(0, 0, 255)}, {"Size", 11.0}}},
    {"mixed over the range", "<w:p>" + ConRun("<w:b/><w:rFonts w:ascii=\"Arial\"/>", "a") + ConRun("<w:sz w:val=\"40\"/>", "b") + "</w:p>",
     {{"Bold", wdUndefined}, {"Name", ""}, {"Size", wdUndefined}, {"Italic", 0L}, {"Color", wdColorAutomatic}}},
};

class Fuente : public ::testing::TestWithParam<Caso> {};

TEST_P(Fuente, ResolvesThroughTheLayers) {
    const auto& c = GetParam();
    Application app;
    auto& d = app.Documents().Open("F.docx", prueba::DocumentoAMano(c.cuerpo, kEstilos,
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", kNumeracion, kTema));
    // One row carries w:vanish, and its text would drop out of the view, and so out of the range
    // that is read, if hidden text weren't shown.
    app.ActiveWindow().View.ShowAll = true;
    // The last paragraph that holds text: marks alone never decide.
    auto f = d.Content().Font();
    for (const auto& [prop, valor] : c.esperado) {
        // Color~ is only a signal to Comparar; the reader itself is looked up under Color.
        Comparar((f.*kFuente.at(prop == "Color~" ? "Color" : prop))(), valor, prop);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Fuente, ::testing::ValuesIn(kCasosDeFuente));

// Paragraphs of one style share what their styles give; each run's own
// layers still decide for it alone, read in either order, and a Font read
// before the document changes still answers afterwards.
TEST(Fuente, RunsOfOneStyleKeepTheirOwnLayers) {
    Application app;
    const std::string pStyle = "<w:pStyle w:val=\"Ttulo1\"/>";
    // All five paragraphs share Ttulo1 and differ in what lies over it: nothing, a character
    // style, a direct font and colour, the character style with a direct theme font, and a direct
    // indent and alignment. The indent of 720 twentieths is the 36 points expected for the last.
    auto& d = app.Documents().Open("F.docx", prueba::DocumentoAMano(
        Parrafo(pStyle, ConRun("", "a")) + Parrafo(pStyle, ConRun("<w:rStyle w:val=\"Enfasis\"/>", "b")) +
            Parrafo(pStyle, ConRun("<w:rFonts w:ascii=\"Arial\"/><w:color w:val=\"00FF00\"/>", "c")) +
            Parrafo(pStyle, ConRun("<w:rStyle w:val=\"Enfasis\"/><w:rFonts w:asciiTheme=\"minorHAnsi\"/>", "d")) +
            Parrafo(pStyle + "<w:ind w:left=\"720\"/><w:jc w:val=\"left\"/>", ConRun("", "e")),
        kEstilos, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", kNumeracion, kTema));
    struct Esperado {
        const char* nombre;
        long italica;
        long color;  // 0: the style's theme colour
        double sangria;
        long alineacion;
    };
    // Enfasis builds on a green style but sets red itself, so red shows that the nearer style
    // counts, while italic comes from the base. The fourth paragraph's theme font resolves to the
    // minor one, Cambria, over the major one of the paragraph style.
    const Esperado kEsperados[] = {{"Arial Black", 0, 0, 0, wdAlignParagraphCenter},
                                   {"Arial Black", -1, Rgb(255, 0, 0), 0, wdAlignParagraphCenter},
                                   {"Arial", 0, Rgb(0, 255, 0), 0, wdAlignParagraphCenter},
                                   {"Cambria", -1, Rgb(255, 0, 0), 0, wdAlignParagraphCenter},
                                   {"Arial Black", 0, 0, 36, wdAlignParagraphLeft}};
    auto ps = d.Paragraphs();
    // The style's colour is taken from the document instead of written down, which keeps the
    // rounding of shades out of this test. For the first paragraph the colour check compares a
    // value with itself; the fifth is the one it tests.
    auto tema = ps.Item(1).Range().Font().Color().Entero();
    // Up, down, then a jump from 1 to 5: every paragraph is read twice, the second time after a
    // different one, so values kept for the shared style that leaked from one run into another
    // would show.
    for (long i : {1, 2, 3, 4, 5, 4, 3, 2, 1, 5}) {
        const auto& e = kEsperados[i - 1];
        auto f = ps.Item(i).Range().Font();
        EXPECT_EQ(f.Name().Texto(), e.nombre) << i;
        EXPECT_EQ(f.Italic().Entero(), e.italica) << i;
        EXPECT_EQ(f.Color().Entero(), e.color == 0 ? tema : e.color) << i;
        auto pf = ps.Item(i).Format();
        EXPECT_DOUBLE_EQ(N(pf.LeftIndent()), e.sangria) << i;
        EXPECT_EQ(pf.Alignment().Entero(), e.alineacion) << i;
    }
    // Taken before the change and read after it. The name comes from the run and the size, 28 / 2
    // = 14, from the paragraph style, so both a direct and an inherited value must still be
    // answered.
    auto f = ps.Item(3).Range().Font();
    d.MarcarCambiado();
    EXPECT_EQ(f.Name().Texto(), "Arial");
    EXPECT_EQ(f.Size().Real(), 14.0);
}

using LectorDeParrafo = Variant (ParagraphFormat::*)() const;
const std::map<std::string, LectorDeParrafo> kParrafo = {
    {"LeftIndent", &ParagraphFormat::LeftIndent},
    {"RightIndent", &ParagraphFormat::RightIndent},
    {"FirstLineIndent", &ParagraphFormat::FirstLineIndent},
    {"CharacterUnitLeftIndent", &ParagraphFormat::CharacterUnitLeftIndent},
    {"CharacterUnitRightIndent", &ParagraphFormat::CharacterUnitRightIndent},
    {"CharacterUnitFirstLineIndent", &ParagraphFormat::CharacterUnitFirstLineIndent},
    {"SpaceBefore", &ParagraphFormat::SpaceBefore},
    {"SpaceBeforeAuto", &ParagraphFormat::SpaceBeforeAuto},
    {"SpaceAfter", &ParagraphFormat::SpaceAfter},
    {"SpaceAfterAuto", &ParagraphFormat::SpaceAfterAuto},
    {"LineSpacingRule", &ParagraphFormat::LineSpacingRule},
    {"LineSpacing", &ParagraphFormat::LineSpacing},
    {"LineUnitBefore", &ParagraphFormat::LineUnitBefore},
    {"LineUnitAfter", &ParagraphFormat::LineUnitAfter},
    {"Alignment", &ParagraphFormat::Alignment},
    {"WidowControl", &ParagraphFormat::WidowControl},
    {"KeepWithNext", &ParagraphFormat::KeepWithNext},
    {"KeepTogether", &ParagraphFormat::KeepTogether},
    {"PageBreakBefore", &ParagraphFormat::PageBreakBefore},
    {"NoLineNumber", &ParagraphFormat::NoLineNumber},
    {"Hyphenation", &ParagraphFormat::Hyphenation},
    {"OutlineLevel", &ParagraphFormat::OutlineLevel},
    {"MirrorIndents", &ParagraphFormat::MirrorIndents},
    {"TextboxTightWrap", &ParagraphFormat::TextboxTightWrap},
    {"NoSpaceBetweenParagraphsOfSameStyle", &ParagraphFormat::NoSpaceBetweenParagraphsOfSameStyle}};

// Second level of list 2, the one with indents. It must stay above the table that uses it, because
// both are initialised at program start in the order they are written.
const std::string kNumerado = "<w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"2\"/></w:numPr>";

// Attributes of one element are merged one by one: the style sets only w:before, so the default 10
// points after remain, and a direct w:left of 1440 (72 points) leaves the numbering's hanging
// indent in force. Line and character units are in hundredths, so beforeLines 50 is 0.5 and
// firstLineChars 150 is 1.5. Auto line spacing is in 240ths: 360 is one and a half lines, 18
// points; an exact 300 is in twentieths, 15 points. A hanging indent reads as a negative first
// line.
const Caso kCasosDeParrafo[] = {
    {"document defaults", P("x"),
     {{"LeftIndent", 0.0}, {"RightIndent", 0.0}, {"FirstLineIndent", 0.0}, {"CharacterUnitLeftIndent", 0.0},
      {"CharacterUnitRightIndent", 0.0}, {"CharacterUnitFirstLineIndent", 0.0}, {"SpaceBefore", 0.0},
      {"SpaceBeforeAuto", 0L}, {"SpaceAfter", 10.0}, {"SpaceAfterAuto", 0L}, {"LineSpacingRule", wdLineSpaceMultiple},
      {"LineSpacing", 13.8}, {"LineUnitBefore", 0.0}, {"LineUnitAfter", 0.0}, {"Alignment", wdAlignParagraphLeft},
      {"WidowControl", 0L}, {"KeepWithNext", 0L}, {"KeepTogether", 0L}, {"PageBreakBefore", 0L}, {"NoLineNumber", 0L},
      {"Hyphenation", -1L}, {"OutlineLevel", wdOutlineLevelBodyText}, {"MirrorIndents", 0L}, {"TextboxTightWrap", 0L},
      {"NoSpaceBetweenParagraphsOfSameStyle", 0L}}},
    {"paragraph style", Parrafo("<w:pStyle w:val=\"Ttulo1\"/>", ConRun("", "T")),
     {{"KeepWithNext", -1L}, {"OutlineLevel", 1L}, {"SpaceBefore", 24.0}, {"SpaceAfter", 10.0},
      {"Alignment", wdAlignParagraphCenter}}},
    {"direct formatting, every property",
     Parrafo("<w:keepLines/><w:pageBreakBefore/><w:widowControl/><w:suppressLineNumbers/><w:suppressAutoHyphens/>"
             "<w:spacing w:before=\"100\" w:beforeLines=\"50\" w:beforeAutospacing=\"1\" w:after=\"0\" w:afterLines=\"100\" "
             "w:afterAutospacing=\"true\" w:line=\"360\" w:lineRule=\"auto\"/>"
             "<w:ind w:left=\"720\" w:right=\"360\" w:hanging=\"360\" w:leftChars=\"200\" w:rightChars=\"100\" w:firstLineChars=\"150\"/>"
             "<w:contextualSpacing/><w:mirrorIndents/><w:textboxTightWrap w:val=\"allLines\"/><w:jc w:val=\"both\"/>",
             ConRun("", "x")),
     {{"LeftIndent", 36.0}, {"RightIndent", 18.0}, {"FirstLineIndent", -18.0}, {"CharacterUnitLeftIndent", 2.0},
      {"CharacterUnitRightIndent", 1.0}, {"CharacterUnitFirstLineIndent", 1.5}, {"SpaceBefore", 5.0},
      {"SpaceBeforeAuto", -1L}, {"SpaceAfter", 0.0}, {"SpaceAfterAuto", -1L}, {"LineSpacingRule", wdLineSpace1pt5},
      {"LineSpacing", 18.0}, {"LineUnitBefore", 0.5}, {"LineUnitAfter", 1.0}, {"Alignment", wdAlignParagraphJustify},
      {"WidowControl", -1L}, {"KeepTogether", -1L}, {"PageBreakBefore", -1L}, {"NoLineNumber", -1L},
      {"Hyphenation", 0L}, {"MirrorIndents", -1L}, {"TextboxTightWrap", 1L}, {"NoSpaceBetweenParagraphsOfSameStyle", -1L}}},
    {"start and end spell left and right", Parrafo("<w:ind w:start=\"200\" w:end=\"100\" w:firstLine=\"40\"/>", ConRun("", "x")),
     {{"LeftIndent", 10.0}, {"RightIndent", 5.0}, {"FirstLineIndent", 2.0}}},
    {"exact and at-least spacing", Parrafo("<w:spacing w:line=\"300\" w:lineRule=\"exact\"/>", ConRun("", "x")),
     {{"LineSpacingRule", wdLineSpaceExactly}, {"LineSpacing", 15.0}}},
    {"single spacing", Parrafo("<w:spacing w:line=\"240\" w:lineRule=\"auto\"/>", ConRun("", "x")),
     {{"LineSpacingRule", wdLineSpaceSingle}, {"LineSpacing", 12.0}}},
    {"numbering level indents", Parrafo(kNumerado, ConRun("", "x")), {{"LeftIndent", 54.0}, {"FirstLineIndent", -21.6}}},
    {"direct indent over the numbering's", Parrafo(kNumerado + "<w:ind w:left=\"1440\"/>", ConRun("", "x")),
     {{"LeftIndent", 72.0}, {"FirstLineIndent", -21.6}}},
    {"list id 0 is no list", Parrafo("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"0\"/></w:numPr>", ConRun("", "x")),
     {{"LeftIndent", 0.0}}},
    {"table style under the paragraph's own",
     "<w:tbl><w:tblPr><w:tblStyle w:val=\"TablaAzul\"/></w:tblPr><w:tr><w:tc>" + P("c") + "</w:tc></w:tr></w:tbl>",
     {{"Alignment", wdAlignParagraphRight}}},
    {"mixed over the range", Parrafo("<w:jc w:val=\"center\"/>", ConRun("", "a")) + P("b"),
     {{"Alignment", wdUndefined}, {"SpaceAfter", 10.0}}},
};

class FormatoDeParrafo : public ::testing::TestWithParam<Caso> {};

TEST_P(FormatoDeParrafo, ResolvesThroughTheLayers) {
    const auto& c = GetParam();
    Application app;
    auto& d = app.Documents().Open("P.docx", prueba::DocumentoAMano(c.cuerpo, kEstilos,
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", kNumeracion, kTema));
    // Read over the whole content, so the row with two different paragraphs tests the mixed
    // answer: alignment differs and reads wdUndefined, while the space after agrees and stays 10.
    auto f = d.Content().ParagraphFormat();
    for (const auto& [prop, valor] : c.esperado) Comparar((f.*kParrafo.at(prop))(), valor, prop);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormatoDeParrafo, ::testing::ValuesIn(kCasosDeParrafo));

TEST(Tabulaciones, ClearedStopsCancelInheritedOnesAndAreNoStops) {
    Application app;
    // The style gives stops at 1440 and 4320. The paragraph clears the first, adds one at 2880 and
    // clears 5000, where there is none. Two stops remain, and a clear entry must not count as one
    // itself.
    auto& d = app.Documents().Open("T.docx", prueba::DocumentoAMano(
        Parrafo("<w:pStyle w:val=\"Ttulo1\"/><w:tabs><w:tab w:val=\"clear\" w:pos=\"1440\"/>"
                "<w:tab w:val=\"center\" w:pos=\"2880\"/><w:tab w:val=\"clear\" w:pos=\"5000\"/></w:tabs>", ConRun("", "x")),
        kEstilos));
    auto t = d.Paragraphs().First().Format().TabStops();
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Item(1).Alignment(), wdAlignTabCenter);
    // 2880 / 20 = 144 points. The paragraph's own stop comes before the inherited one, which lies
    // further right at 4320.
    EXPECT_DOUBLE_EQ(t.Item(1).Position(), 144.0);
    EXPECT_EQ(t.Item(2).Alignment(), wdAlignTabRight);
    EXPECT_EQ(t.Item(2).Leader(), 1);
}

TEST(Bordes, PositionsIndicesWidthsAndShadow) {
    // Three sides shared by both paragraphs. The right one is added apart, and its width is all
    // that differs between the two. Widths are in eighths of a point, so 48 is 6 points.
    const std::string lados = "<w:top w:val=\"single\" w:sz=\"48\" w:color=\"000080\" w:shadow=\"1\"/>"
                              "<w:left w:val=\"single\" w:sz=\"48\" w:color=\"000080\"/>"
                              "<w:bottom w:val=\"double\" w:sz=\"48\" w:color=\"auto\"/>";
    Application app;
    auto& d = app.Documents().Open("B.docx", prueba::DocumentoAMano(
        Parrafo("<w:pBdr>" + lados + "<w:right w:val=\"single\" w:sz=\"48\"/></w:pBdr>", ConRun("", "x")) +
        Parrafo("<w:pBdr>" + lados + "<w:right w:val=\"single\" w:sz=\"4\"/></w:pBdr>", ConRun("", "y"))));
    auto b = d.Paragraphs().First().Format().Borders();
    // The count is of places for a border, not of borders drawn: only four sides are written, and
    // the fifth place, checked below, is not visible.
    EXPECT_EQ(b.Count(), 6);
    EXPECT_TRUE(b.Item(1).Visible());
    // Colours are packed with red in the low byte and blue in the high one, so 000080 is 0x80 *
    // 65536 = 8388608, not 128.
    EXPECT_EQ(b.Item(1).Color(), 8388608);
    // The named constant is negative, unlike the plain place numbers used above; Item takes
    // either.
    EXPECT_EQ(b.Item(wdBorderBottom).LineStyle(), 7);
    EXPECT_EQ(b.Item(wdBorderBottom).Color(), wdColorAutomatic);
    EXPECT_FALSE(b.Item(5).Visible());
    EXPECT_EQ(b.OutsideLineWidth(), 48);
    // Only the top side has w:shadow, and that is enough for the whole set.
    EXPECT_TRUE(b.Shadow());
    // The right side is 4 wide and the others 48, so there is no single width to give.
    EXPECT_EQ(d.Paragraphs().Item(2).Format().Borders().OutsideLineWidth(), wdUndefined);
}

TEST(Listas, ListTypeComesFromTheLevelInUse) {
    struct CasoLista {
        std::string pPr;
        long tipo;
    };
    // The answer depends on the level and not just the list: list 2 is simple numbering at its
    // first level, whose text is %1., and outline numbering at its second, whose text %1.%2.
    // includes the level above. Id 0 means no list, and id 7 isn't defined in kNumeracion; both
    // read as no numbering, as does a paragraph without w:numPr.
    const CasoLista casos[] = {
        {"", wdListNoNumbering},
        {"<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>", wdListBullet},
        {"<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr>", wdListSimpleNumbering},
        {kNumerado, wdListOutlineNumbering},
        {"<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"0\"/></w:numPr>", wdListNoNumbering},
        {"<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"7\"/></w:numPr>", wdListNoNumbering},
    };
    for (const auto& c : casos) {
        Application app;
        auto& d = app.Documents().Open("L.docx", prueba::DocumentoAMano(Parrafo(c.pPr, ConRun("", "x")), kEstilos,
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", kNumeracion));
        EXPECT_EQ(d.Content().ListFormat().ListType(), c.tipo) << c.pPr;
    }
}

// What was read before the document changed is not answered again after
// it: a style edited, added or deleted, a run's own formatting written.
// Each case reads first (so that every cache is filled), then changes the
// document and reads the paragraph anew.
TEST(Fuente, ReadsAfterAChangeSeeTheChange) {
    // With no document defaults in these styles, a paragraph without a usable style reads 10
    // points, not bold, with no space after. Grande gives 40 / 2 = 20 points, bold, and 120 / 20 =
    // 6 after, so the two can't be taken for each other.
    const std::string estilos =
        "<w:style w:type=\"paragraph\" w:styleId=\"Grande\"><w:name w:val=\"Grande\"/>"
        "<w:pPr><w:spacing w:after=\"120\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"40\"/></w:rPr></w:style>";
    // The second paragraph names a style that doesn't exist until the last case adds it.
    const std::string cuerpo = Parrafo("<w:pStyle w:val=\"Grande\"/>", ConRun("", "uno")) +
                               Parrafo("<w:pStyle w:val=\"Nuevo\"/>", ConRun("<w:i/>", "dos"));
    // Xml gives a handle to the node in the document and not a copy, so what the cases write
    // through it changes the document itself.
    auto estilo = [](Document& d, const char* nombre) { return d.Styles().Item(nombre).Xml(); };
    struct Cambio {
        const char* que;
        std::function<void(Document&)> cambiar;
        long parrafo;  // read after the change, by its place in the view
        double tamano;
        long negrita;
        double despues;  // SpaceAfter
        bool seVeUno;  // whether the view shows the first paragraph's text
    };
    const Cambio casos[] = {
        {"the style's size and spacing edited",
         [&](Document& d) {
             // The new values are 16 / 2 = 8 points and 60 / 20 = 3 after; bold isn't edited and
             // stays -1. An edit made straight in the XML has to be followed by MarcarCambiado,
             // whereas the next case calls only Delete.
             auto s = estilo(d, "Grande");
             s.child("w:rPr").child("w:sz").attribute("w:val").set_value("16");
             s.child("w:pPr").child("w:spacing").attribute("w:after").set_value("60");
             d.MarcarCambiado();
         },
         1, 8.0, -1, 3.0, true},
        {"the style deleted: the paragraph falls back to Normal",
         [&](Document& d) { d.Styles().Item("Grande").Delete(); }, 1, 10.0, 0, 0.0, true},
        // Its paragraph, mark and all, leaves the view: the first one shown is "dos".
        {"the style given hidden text",
         [&](Document& d) {
             // The 10 points and zero spacing expected here are those of "dos", whose own style
             // isn't defined.
             estilo(d, "Grande").child("w:rPr").append_child("w:vanish");
             d.MarcarCambiado();
         },
         1, 10.0, 0, 0.0, false},
        {"a run's own formatting written",
         [&](Document& d) {
             // The run overrides the style's size (24 / 2 = 12) and bold, while the 6 points after
             // are a paragraph property and still come from Grande.
             auto rPr = d.Paragraphs().Item(1).Xml().child("w:r").child("w:rPr");
             rPr.append_child("w:sz").append_attribute("w:val") = "24";
             rPr.append_child("w:b").append_attribute("w:val") = "0";
             d.MarcarCambiado();
         },
         1, 12.0, 0, 6.0, true},
        {"the missing style the paragraph names added",
         [&](Document& d) {
             // The copy has the same id and name as Grande until both are rewritten below, so the
             // document is marked changed only after that. The second paragraph then gets Grande's
             // size, bold and spacing through the new id.
             auto nuevo = estilo(d, "Grande").parent().append_copy(estilo(d, "Grande"));
             nuevo.attribute("w:styleId").set_value("Nuevo");
             nuevo.child("w:name").attribute("w:val").set_value("Nuevo");
             d.MarcarCambiado();
         },
         2, 20.0, -1, 6.0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Application app;
        auto& d = app.Documents().Open("C.docx", prueba::DocumentoAMano(cuerpo, estilos));
        // The second paragraph is read as well, because the last case changes what its missing
        // style resolves to.
        for (long i : {1L, 2L}) {
            auto p = d.Paragraphs().Item(i);
            auto f = p.Range().Font();
            (void)f.Size(), (void)f.Bold(), (void)f.Hidden(), (void)p.Format().SpaceAfter();
            (void)p.Range().Text();
        }
        c.cambiar(d);
        // Fetched again and not kept from the loop above: once the style is hidden, the same
        // number leads to another paragraph.
        auto p = d.Paragraphs().Item(c.parrafo);
        auto f = p.Range().Font();
        EXPECT_DOUBLE_EQ(f.Size().Real(), c.tamano);
        EXPECT_EQ(f.Bold().Entero(), c.negrita);
        EXPECT_DOUBLE_EQ(p.Format().SpaceAfter().Real(), c.despues);
        EXPECT_EQ(d.Content().Text().find("uno") != std::string::npos, c.seVeUno) << d.Content().Text();
    }
}

}  // namespace
