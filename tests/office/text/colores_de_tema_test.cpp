// Colours kept by reference: a theme shading reads as its theme colour's
// code (whatever the theme holds, the style's banding included), a system
// colour of a drawing as its system code; colours given by value keep
// reading their RGB value.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/colores_de_tema.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/colores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

// The pattern is always "clear" with an automatic colour, so the fill attributes passed in are the
// sole difference between one shading and another.
std::string Shd(std::string_view atributos) {
    return "<w:shd w:val=\"clear\" w:color=\"auto\" " + std::string(atributos) + "/>";
}

// A 2 × 2 table; the first row's cells have `tcPr`, the table `tblPr`.
std::string Tabla(std::string_view tcPr, std::string_view tblPr = {}) {
    const auto tc = [](std::string_view texto, std::string_view pr) {
        return "<w:tc><w:tcPr>" + std::string(pr) + "</w:tcPr>" + prueba::P(texto) + "</w:tc>";
    };
    // The second row's cells get empty properties, which gives every case an unshaded row to
    // compare with the first.
    return "<w:tbl><w:tblPr>" + std::string(tblPr) +
           "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>" + tc("a", tcPr) +
           tc("b", tcPr) + "</w:tr><w:tr>" + tc("c", {}) + tc("d", {}) + "</w:tr></w:tbl>" + prueba::P("fin");
}

TEST(ColoresDeTema, ShadingOfAThemeColourReadsItsCode) {
    // The banding of a style, as documents made by the word processor carry it
    // and as LibreOffice writes it again onto each cell.
    const std::string estilo =
        "<w:style w:type=\"table\" w:styleId=\"Bandas\"><w:name w:val=\"Bandas\"/>"
        "<w:tblPr><w:tblStyleRowBandSize w:val=\"1\"/></w:tblPr><w:tblStylePr w:type=\"firstRow\"><w:tcPr>" +
        Shd("w:fill=\"943634\" w:themeFill=\"accent2\" w:themeFillShade=\"BF\"") + "</w:tcPr></w:tblStylePr></w:style>";
    // Several rows pair a theme name with a literal fill, and the name must win: text2 with the
    // arbitrary fill 123456 still reads &HDF00FFFF. With no theme name, or with "none", the fill
    // itself is read.
    const struct {
        const char* caso;
        std::string tcPr, tblPr;
        // In a theme code the top byte is &HD0 plus the colour's index, the second lowest byte is
        // the shade and the lowest the tint, each FF when not given. Accent 2 has index 5, so
        // shade BF gives &HD500BFFF, or -721371137. A plain colour keeps red in the lowest byte:
        // FFFF00 is 255 + 255 * 256 = 65535. No fill is -1.
        long fila1;
    } casos[] = {
        {"acento 1", Shd("w:fill=\"4F81BD\" w:themeFill=\"accent1\""), {}, -738131969},  // &HD400FFFF
        {"acento 1 aclarado", Shd("w:fill=\"95B3D7\" w:themeFill=\"accent1\" w:themeFillTint=\"99\""), {},
         -738132071},  // &HD400FF99
        {"acento 2 oscurecido", Shd("w:fill=\"943634\" w:themeFill=\"accent2\" w:themeFillShade=\"BF\""), {},
         -721371137},  // &HD500BFFF
        {"en minúsculas como LibreOffice",
         Shd("w:fill=\"943634\" w:themeFill=\"accent2\" w:themeFillShade=\"bf\""), {}, -721371137},
        {"fondo 1 oscurecido", Shd("w:fill=\"D9D9D9\" w:themeFill=\"background1\" w:themeFillShade=\"D9\""), {},
         -603923969},  // &HDC00D9FF
        {"acento 4", Shd("w:fill=\"8064A2\" w:themeFill=\"accent4\""), {}, -687800321},  // &HD700FFFF
        {"texto 2, sin importar el valor", Shd("w:fill=\"123456\" w:themeFill=\"text2\""), {}, -553582593},  // &HDF00FFFF
        {"el encabezado del estilo", {}, "<w:tblStyle w:val=\"Bandas\"/><w:tblLook w:firstRow=\"1\"/>", -721371137},
        {"sin tema: su valor", Shd("w:fill=\"FFFF00\""), {}, 65535},
        {"tema ninguno: su valor", Shd("w:fill=\"FFFF00\" w:themeFill=\"none\""), {}, 65535},
        {"sin relleno", Shd("w:fill=\"auto\""), {}, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Application app;
        // The style is present in every document, but it acts only in the case whose table
        // properties name Bandas.
        auto& d = app.Documents().Open("T.docx", prueba::DocumentoAMano(Tabla(c.tcPr, c.tblPr), estilo));
        auto t = d.Tables().Item(1);
        EXPECT_EQ(t.Rows().Item(1).Shading().BackgroundPatternColor(), c.fila1);
        EXPECT_EQ(t.Cell(1, 2).Shading().BackgroundPatternColor(), c.fila1);
        // In the style case this also shows that the heading row's shading does not spill onto the
        // rows below.
        EXPECT_EQ(t.Rows().Item(2).Shading().BackgroundPatternColor(), -1);
        // Only the first row is shaded: the table's cells differ.
        EXPECT_EQ(t.Shading().BackgroundPatternColor(), c.fila1 == -1 ? -1 : wdUndefined);
    }
}

TEST(ColoresDeTema, TheCodesOfThemeAndSystemColours) {
    EXPECT_EQ(CodigoDeColorDeTema("dark1", {}, {}), -805240833);          // &HD000FFFF
    EXPECT_EQ(CodigoDeColorDeTema("followedHyperlink", {}, {}), -620691457);  // &HDB00FFFF
    // The second argument is the tint and lands in the lowest byte; the third is the shade, empty
    // here, so its byte stays FF.
    EXPECT_EQ(CodigoDeColorDeTema("accent6", "33", {}), -654246093);     // &HD900FF33
    EXPECT_EQ(CodigoDeColorDeTema("accent6", "zz", {}), -654245889);     // a broken byte as none: &HD900FFFF
    // An empty result, not some default code, is what tells "no theme colour" apart from a real
    // one.
    EXPECT_EQ(CodigoDeColorDeTema("", {}, {}), std::nullopt);
    // A system code is &H80000000 plus an index, negative as a signed 32-bit number: windowText
    // has index 8, and -2147483648 + 8 = -2147483640. Names are matched without regard to case.
    EXPECT_EQ(CodigoDeColorDeSistema("background"), -2147483647);        // &H80000001
    EXPECT_EQ(CodigoDeColorDeSistema("windowText"), -2147483640);        // &H80000008
    EXPECT_EQ(CodigoDeColorDeSistema("WINDOWTEXT"), -2147483640);
    EXPECT_EQ(CodigoDeColorDeSistema("hotLight"), -2147483622);          // &H8000001A, 25 unused
    EXPECT_EQ(CodigoDeColorDeSistema("infoBackground"), -2147483624);    // &H80000018
    // "white" is an ordinary colour name and has no system code; a VML stroke of that name is
    // expected to read 0xFFFFFF.
    EXPECT_EQ(CodigoDeColorDeSistema("white"), std::nullopt);
}

// A floating rectangle, in DrawingML with `spPr` or in VML with `atributos`
// and `fill` inside.
std::string Dibujo(std::string_view spPr) {
    // The fill and line markup goes after the preset geometry, the order in which DrawingML
    // expects the children of spPr. The anchor, as opposed to an inline drawing, makes the
    // rectangle a floating shape that Shapes can return.
    return "<w:p><w:r><w:drawing><wp:anchor behindDoc=\"0\"><wp:positionH relativeFrom=\"page\"><wp:posOffset>0</wp:posOffset>"
           "</wp:positionH><wp:positionV relativeFrom=\"page\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
           "<wp:extent cx=\"914400\" cy=\"914400\"/><wp:docPr id=\"1\" name=\"F\"/><a:graphic><a:graphicData "
           "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
           "<a:prstGeom prst=\"rect\"/>" + std::string(spPr) +
           "</wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>";
}
// Colours given as attributes go on the rectangle itself, while `dentro` takes child elements such
// as v:fill, which carries the second colour.
std::string Vml(std::string_view atributos, std::string_view dentro = {}) {
    return "<w:p><w:r><w:pict><v:rect id=\"R\" style=\"position:absolute;margin-left:0;margin-top:0;width:10pt;height:10pt\" " +
           std::string(atributos) + ">" + std::string(dentro) + "</v:rect></w:pict></w:r></w:p>";
}

TEST(ColoresDeTema, DrawingColoursOfTheSystemReadTheirCode) {
    // The remembered value 004E98 matches none of the expected results, so a reader that used it
    // in place of the system name would fail these cases.
    const std::string fondoDelSistema = "<a:sysClr val=\"background\" lastClr=\"004E98\"/>";
    const struct {
        const char* caso;
        std::string dibujo;
        // A gradient gives its first stop as the fill colour and its last as the back colour.
        // Where the markup is silent, the back colour is white and the line black. In VML the name
        // or value before the bracket decides: "#4f81bd [3204]" reads as its RGB value, while
        // "window [5]" reads as &H80000005, or -2147483643.
        long relleno, fondo, linea;
    } casos[] = {
        {"trama con fondo del sistema",
         Dibujo("<a:pattFill prst=\"pct5\"><a:fgClr><a:srgbClr val=\"4F81BD\"/></a:fgClr><a:bgClr>" + fondoDelSistema +
                "</a:bgClr></a:pattFill><a:ln><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:ln>"),
         xml::ColorDeHex(0x4F81BD), -2147483647, 0xFFFFFF},
        {"degradado hacia el fondo del sistema",
         Dibujo("<a:gradFill><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"FFFFFF\"/></a:gs><a:gs pos=\"100000\">" + fondoDelSistema +
                "</a:gs></a:gsLst></a:gradFill><a:ln><a:solidFill><a:sysClr val=\"windowText\" lastClr=\"000000\"/>"
                "</a:solidFill></a:ln>"),
         0xFFFFFF, -2147483647, -2147483640},
        {"colores por valor", Dibujo("<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"), 0x0000FF, 0xFFFFFF, 0},
        {"sistema desconocido: el último valor",
         Dibujo("<a:solidFill><a:sysClr val=\"otro\" lastClr=\"00FF00\"/></a:solidFill>"), 0x00FF00, 0xFFFFFF, 0},
        {"vml con fondo del sistema", Vml("fillcolor=\"#4f81bd [3204]\" strokecolor=\"white\"", "<v:fill color2=\"background\"/>"),
         xml::ColorDeHex(0x4F81BD), -2147483647, 0xFFFFFF},
        {"vml con índice", Vml("fillcolor=\"window [5]\" strokecolor=\"windowText [8]\""), -2147483643, 0xFFFFFF, -2147483640},
        {"vml por nombre y valor", Vml("fillcolor=\"red\"", "<v:fill color2=\"#00ff00\"/>"), 0x0000FF, 0x00FF00, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Application app;
        auto& d = app.Documents().Open("D.docx", prueba::DocumentoAMano(c.dibujo));
        auto s = d.Shapes().Item(1);
        // These are read as numbers with red in the lowest byte, so the markup's FF0000 is
        // expected as 0x0000FF; xml::ColorDeHex makes the same swap for the expected 4F81BD.
        EXPECT_EQ(s.Fill().ForeColor.RGB, c.relleno);
        EXPECT_EQ(s.Fill().BackColor.RGB, c.fondo);
        EXPECT_EQ(s.Line().ForeColor.RGB, c.linea);
    }
}

}  // namespace
