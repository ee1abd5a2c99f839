// The page colour: visible or not, its value, its theme colour index and
// the lightening or darkening as the graders multiply it.
#include <gtest/gtest.h>

#include <cmath>

#include "documento_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/colores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

TEST(Fondo, PageColourWithThemeIndexAndTint) {
    struct Caso {
        const char* fondo;
        long visible, tema;
        double tinte;
        long rgb;
    };
    // A tint of 66 hex is 102, and 1 - 102/255 = 0.6. A shade of BF is 191, and 191/255 - 1 is
    // about -0.251, expected as -0.25, so the result is rounded to hundredths. Colours hold red in
    // the lowest byte: FFC000 becomes 255 + 192 * 256 = 49407.
    const Caso casos[] = {
        {"", 0, wdNotThemeColor, 0, 0},
        {"<w:background w:color=\"auto\"/>", 0, wdNotThemeColor, 0, 0},
        // A colour set in the other editor: its value alone.
        {"<w:background w:color=\"FFC000\"/>", -1, wdNotThemeColor, 0, 49407},
        {"<w:background w:color=\"FBD4B4\" w:themeColor=\"accent6\" w:themeTint=\"66\"/>", -1, 9, 0.6, xml::ColorDeHex(0xFBD4B4)},
        {"<w:background w:color=\"FAC090\" w:themeColor=\"accent6\" w:themeTint=\"99\"/>", -1, 9, 0.4, xml::ColorDeHex(0xFAC090)},
        {"<w:background w:color=\"943634\" w:themeColor=\"accent2\" w:themeShade=\"BF\"/>", -1, 5, -0.25, xml::ColorDeHex(0x943634)},
        {"<w:background w:color=\"632423\" w:themeColor=\"accent2\" w:themeShade=\"80\"/>", -1, 5, -0.5, xml::ColorDeHex(0x632423)},
        {"<w:background w:color=\"FFFFFF\" w:themeColor=\"background1\"/>", -1, 12, 0, 0xFFFFFF},
        {"<w:background w:color=\"1F497D\" w:themeColor=\"text2\"/>", -1, 15, 0, xml::ColorDeHex(0x1F497D)},
        {"<w:background w:color=\"0000FF\" w:themeColor=\"hyperlink\"/>", -1, 10, 0, xml::ColorDeHex(0x0000FF)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fondo);
        Application app;
        auto bytes = prueba::DocumentoAMano(prueba::P("x"));
        auto p = opc::Paquete::DesdeMemoria(bytes);
        auto doc = p.Bytes("/word/document.xml");
        // The background belongs in w:document ahead of the body, where DocumentoAMano has no
        // place for it, so it is put into the finished part. The empty case leaves the part as it
        // was.
        doc.insert(doc.find("<w:body>"), c.fondo);
        p.PonerBytes("/word/document.xml", doc);
        auto& d = app.Documents().Open("F.docx", p.AMemoria());
        auto f = d.Background().Fill();
        // Visible is -1 for yes and 0 for no; a missing background and the colour "auto" both
        // count as no.
        EXPECT_EQ(f.Visible, c.visible);
        EXPECT_EQ(f.ForeColor.ObjectThemeColor, c.tema);
        // Holds only if the model rounds: the raw shade of 80 hex is 128/255 - 1, about -0.498,
        // not -0.5.
        EXPECT_DOUBLE_EQ(f.ForeColor.TintAndShade, c.tinte);
        // What the graders print: a whole percentage.
        EXPECT_EQ(f.ForeColor.TintAndShade * 100, std::round(c.tinte * 100));
        EXPECT_EQ(f.ForeColor.RGB, c.rgb);
    }
}

}  // namespace
