// Fill and line: the shape's own properties win over its style; the style's
// references take the theme's fill and line styles with phClr as the
// reference's colour; placeholders inherit from their layout and master.
#include <gtest/gtest.h>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// The arguments come as fill, then line, although the schema puts a:lnRef before a:fillRef. One
// colour serves the line, fill and effect references, so a theme style that uses phClr resolves to
// it; the font reference stays at lt1.
std::string Estilo(const char* relleno, const char* linea, const char* color = "accent3") {
    std::string c = std::string("<a:schemeClr val=\"") + color + "\"/>";
    return std::string("<p:style><a:lnRef idx=\"") + linea + "\">" + c + "</a:lnRef><a:fillRef idx=\"" + relleno + "\">" +
           c + "</a:fillRef><a:effectRef idx=\"0\">" + c + "</a:effectRef><a:fontRef idx=\"minor\">" +
           "<a:schemeClr val=\"lt1\"/></a:fontRef></p:style>";
}

Shape Primera(Presentation& p) { return p.Slides().Item(1).Shapes().Item(1); }

TEST(Fill, OwnPropertiesThenStyleThenNone) {
    const std::string geom = "<a:prstGeom prst=\"rect\"/>";
    struct Caso {
        const char* que;
        std::string forma;
        // `tema` is the theme colour index, 0 for a colour given as plain RGB. `rgb`, `tema` and
        // `fondo` are compared just for visible fills, so their values in the hidden cases have no
        // effect.
        long tipo, visible, rgb, tema, fondo;
    };
    // RGB values hold red in the low byte: FF0000 in the file reads 0x0000FF, and accent 3,
    // 9BBB59, reads 0x59BB9B. Types are 1 solid, 2 pattern, 3 gradient, 4 texture and 6 picture; a
    // shape without a fill still answers 1, with visible 0. A fill with no second colour gives
    // white as its back colour.
    const Caso casos[] = {
        {"own solid over the style", prueba::Forma(2, "F", geom + "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>", Estilo("1", "1")),
         1, -1, 0x0000FF, 0, 0xFFFFFF},
        {"style solid: phClr is accent 3", prueba::Forma(2, "F", geom, Estilo("1", "1")), 1, -1, 0x59BB9B, 7, 0xFFFFFF},
        {"style gradient: back colour is the last stop", prueba::Forma(2, "F", geom, Estilo("2", "1")), 3, -1, 0x59BB9B, 7,
         0x00FF00},
        {"style pattern", prueba::Forma(2, "F", geom, Estilo("3", "1")), 2, -1, 0x59BB9B, 7, 0xFFFFFF},
        {"style index 0 is none", prueba::Forma(2, "F", geom, Estilo("0", "0")), 1, 0, 0, 0, 0xFFFFFF},
        {"own none over the style", prueba::Forma(2, "F", geom + "<a:noFill/>", Estilo("1", "1")), 1, 0, 0, 0, 0xFFFFFF},
        {"own gradient of theme colours",
         prueba::Forma(2, "F", geom + "<a:gradFill><a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"accent2\"/></a:gs>"
                                      "<a:gs pos=\"100000\"><a:schemeClr val=\"accent3\"/></a:gs></a:gsLst></a:gradFill>"),
         3, -1, 0x0000FF, 6, 0x59BB9B},
        {"picture", prueba::Forma(2, "F", geom + "<a:blipFill><a:blip r:embed=\"rId7\"/><a:stretch/></a:blipFill>"), 6, -1, 0, 0, 0xFFFFFF},
        {"texture", prueba::Forma(2, "F", geom + "<a:blipFill><a:blip r:embed=\"rId7\"/><a:tile/></a:blipFill>"), 4, -1, 0, 0, 0xFFFFFF},
        {"no fill and no style", prueba::Forma(2, "F", geom), 1, 0, 0, 0, 0xFFFFFF},
        {"placeholder from the layout",
         prueba::Marcador(2, "F", "type=\"title\""), 1, -1, 0x00FFFF, 0, 0xFFFFFF},
    };
    for (auto& c : casos) {
        auto p0 = prueba::UnaDiapositiva(c.forma, 4);
        Presentation p("x.pptx", p0);
        // The layout's title is filled yellow: placeholders on it inherit it.
        auto titulo = p.Slides().Item(1).CustomLayout().Shapes().Item(1);
        // Done in every case, not just the placeholder's: the plain shapes must keep their own
        // result, so "no fill and no style" also shows that the layout's yellow reaches nothing
        // but a placeholder of its kind.
        titulo.Fill().ForeColor().RGB(0x00FFFF);
        auto f = Primera(p).Fill();
        EXPECT_EQ(f.Type(), c.tipo) << c.que;
        EXPECT_EQ(f.Visible(), c.visible) << c.que;
        if (c.visible) {
            EXPECT_EQ(f.ForeColor().RGB(), c.rgb) << c.que;
            EXPECT_EQ(f.ForeColor().ObjectThemeColor(), c.tema) << c.que;
            EXPECT_EQ(f.BackColor().RGB(), c.fondo) << c.que;
        }
    }
    // useBgFill is an attribute of p:sp itself, not a fill element in p:spPr, so the type has to
    // come from the shape's node. The empty p:spPr leaves no other source.
    auto bg = prueba::UnaDiapositiva("<p:sp useBgFill=\"1\"><p:nvSpPr><p:cNvPr id=\"2\" name=\"B\"/><p:cNvSpPr/><p:nvPr/>"
                                     "</p:nvSpPr><p:spPr/></p:sp>");
    Presentation p("x.pptx", bg);
    EXPECT_EQ(Primera(p).Fill().Type(), msoFillBackground);
}

TEST(Fill, WritingColoursAndVisibility) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(prueba::Forma(2, "F", "<a:prstGeom prst=\"rect\"/>", Estilo("2", "1"))));
    auto f = Primera(p).Fill();
    // The shape starts with the gradient of style 2 and no fill of its own. Solid() writes an own
    // fill that keeps the foreground resolved from the style, accent 3, which the next colour
    // check reads.
    f.Solid();
    EXPECT_EQ(f.Type(), msoFillSolid);
    EXPECT_EQ(f.ForeColor().RGB(), 0x59BB9B);
    // Index 6 is accent 2, which is pure red in the test theme: 0x0000FF with red in the low byte.
    f.ForeColor().ObjectThemeColor(6);
    EXPECT_EQ(f.ForeColor().RGB(), 0x0000FF);
    f.Visible(msoFalse);
    EXPECT_EQ(f.Visible(), msoFalse);
    f.Visible(msoTrue);
    EXPECT_EQ(f.Visible(), msoTrue);
    // A solid fill has no second colour to write to, so setting one raises an error instead of
    // changing the fill's type; the element is still a:solidFill below.
    EXPECT_EQ(NumeroDeError([&] { f.BackColor().RGB(0); }), errp::AccionNoAdmitida);
    // The fill stays in schema order, after the geometry and before the line.
    Primera(p).Line().Weight(3);
    auto spPr = Primera(p).Xml().child("p:spPr");
    EXPECT_STREQ(spPr.first_child().name(), "a:prstGeom");
    EXPECT_STREQ(spPr.first_child().next_sibling().name(), "a:solidFill");
    EXPECT_STREQ(spPr.last_child().name(), "a:ln");
}

TEST(Line, OwnPropertiesThenStyle) {
    const std::string geom = "<a:prstGeom prst=\"rect\"/>";
    struct Caso {
        const char* que;
        std::string forma;
        long visible;
        double peso;
        // `guion` is the dash style, 1 for solid and 4 for dash. `interior` is -1 when a:ln has
        // algn="in" and 0 otherwise.
        long rgb, guion, interior;
    };
    // Widths are stored in EMU, 12700 to the point: 57150 reads 4.5 and 12700 reads 1. Each
    // property is resolved by itself, so a line with just a width still takes its colour from the
    // style, and a hidden one still reports the 2 points of style 2. Without any line the weight
    // is 0.75.
    const Caso casos[] = {
        {"style 1: theme line of 0.75", prueba::Forma(2, "L", geom, Estilo("1", "1")), -1, 0.75, 0x59BB9B, 1, 0},
        {"style 3: theme line of 3", prueba::Forma(2, "L", geom, Estilo("1", "3")), -1, 3, 0x59BB9B, 1, 0},
        {"own width and colour over the style",
         prueba::Forma(2, "L", geom + "<a:ln w=\"57150\" algn=\"in\"><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill>"
                                      "<a:prstDash val=\"dash\"/></a:ln>", Estilo("1", "2")),
         -1, 4.5, 0x00FF00, 4, -1},
        {"own width, colour from the style", prueba::Forma(2, "L", geom + "<a:ln w=\"12700\"/>", Estilo("1", "2")), -1, 1,
         0x59BB9B, 1, 0},
        {"no outline as the editor writes it",
         prueba::Forma(2, "L", geom + "<a:ln><a:noFill/></a:ln>", Estilo("1", "2")), 0, 2, 0, 1, 0},
        {"style 0 is none", prueba::Forma(2, "L", geom, Estilo("1", "0")), 0, 0.75, 0, 1, 0},
        {"no line and no style", prueba::Forma(2, "L", geom), 0, 0.75, 0, 1, 0},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(c.forma));
        auto l = Primera(p).Line();
        EXPECT_EQ(l.Visible(), c.visible) << c.que;
        EXPECT_EQ(l.Weight(), c.peso) << c.que;
        // A hidden line has no colour worth comparing, but its weight, dash and inset are still
        // checked.
        if (c.visible) {
            EXPECT_EQ(l.ForeColor().RGB(), c.rgb) << c.que;
        }
        EXPECT_EQ(l.DashStyle(), c.guion) << c.que;
        EXPECT_EQ(l.InsetPen(), c.interior) << c.que;
    }
    Presentation p("x.pptx", prueba::UnaDiapositiva(prueba::Forma(2, "L", geom, Estilo("1", "1"))));
    auto l = Primera(p).Line();
    // The line comes from the style alone, so hiding it must put something on the shape that wins
    // over the style, and showing it again must undo that.
    l.Visible(msoFalse);
    EXPECT_EQ(l.Visible(), msoFalse);
    l.Visible(msoTrue);
    EXPECT_EQ(l.Visible(), msoTrue);
    l.ForeColor().RGB(0x123456);
    l.Weight(2.25);
    EXPECT_EQ(l.ForeColor().RGB(), 0x123456);
    // 2.25 points is exactly 28575 EMU, so the value survives the conversion both ways and can be
    // compared for equality.
    EXPECT_EQ(l.Weight(), 2.25);
}

}  // namespace
