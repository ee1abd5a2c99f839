// Window and system helpers: the font-size steps, the key colour, the user
// and system names.
#include <gtest/gtest.h>

#include "core/sistema.hpp"
#include "entorno_core.hpp"

namespace tervoxa::prueba {
namespace {

// Sizes step up in bands: 12 to 13 gives 14, 14 to 15 gives 16, 15.1 to 17 gives 18, 18 to 19
// gives 20, and 20 or more wraps to 12. Sizes between bands, such as 13.5 or 15.05, stay as they
// are, while 13.00004 still counts as 13.
TEST(CambiaTamanoLetra, StepTable) {
    struct Caso {
        double antes, despues;
    };
    const Caso casos[] = {
        {11.99, 11.99}, {12, 14},    {13, 14},     {13.5, 13.5}, {14, 16},     {15, 16},       {15.05, 15.05},
        {15.1, 18},     {15.75, 18}, {17, 18},     {17.5, 17.5}, {18, 20},     {19, 20},       {19.5, 19.5},
        {20, 12},       {20.25, 12}, {72, 12},     {13.00004, 14}, {12.99996, 14},
    };
    for (const auto& c : casos) {
        forms::Control caja;
        caja.FontSize = c.antes;
        // The result is true even when the size falls between bands and is left unchanged.
        EXPECT_TRUE(CambiaTamanoLetra(caja));
        EXPECT_DOUBLE_EQ(caja.FontSize, c.despues) << c.antes;
    }
}

TEST(AreaDelEditor, TheSideColumnAndTheBarAreLeftFree) {
    struct Caso {
        int ancho, arribaBarra;
        AreaPantalla editor;
    };
    // The editor's width is the screen's less 240 (1024 gives 784, 1280 gives 1040), and its
    // height is the bar's top edge.
    for (const Caso& c : {Caso{1024, 648, {0, 0, 784, 648}}, Caso{1280, 904, {0, 0, 1040, 904}},
                          Caso{1024, 684, {0, 0, 784, 684}}}) {
        EXPECT_EQ(AreaDelEditor(c.ancho, c.arribaBarra), c.editor) << c.ancho;
        // The clock (240), the counters (193) and the review window (385)
        // stay on the screen; the first two beside the editor.
        for (int ancho : {240, 193, 385}) {
            const int x = IzquierdaEnColumna(c.ancho, ancho);
            EXPECT_LE(x + ancho, c.ancho) << ancho;
            // A window wider than the column has to overlap the editor, so only its right edge is
            // checked. For 240 on a 1024 screen both bounds together leave x = 784 alone.
            if (ancho <= kAnchoColumnaLateral) {
                EXPECT_GE(x, c.editor.ancho) << ancho;
            }
        }
    }
}

TEST(TextoEnPantalla, MendsTheSpellingOfStoredTextsOnlyWhereShown) {
    // The last row shows that the accent is mended by context: "esté" on its own is valid and must
    // survive.
    const std::pair<std::string, std::string> casos[] = {
        {"Debe cerrarlas antes de usar esté programa\r\n", "Debe cerrarlas antes de usar este programa\r\n"},
        {"es de 800 por 600 pixeles\r\nEsto", "es de 800 por 600 píxeles\r\nEsto"},
        {"Reactivo NO resuelto. Tiempo de prueba agotado", "Reactivo NO resuelto. Tiempo de prueba agotado"},
        {"esté", "esté"},
    };
    for (const auto& [antes, despues] : casos) EXPECT_EQ(TextoEnPantalla(antes), despues);
}

TEST(TransparentaFormulario, KeyColourBecomesTheBackground) {
    forms::Form f;
    TransparentaFormulario(f, forms::ColorRojo);
    EXPECT_TRUE(f.UsaColorClave);
    EXPECT_EQ(f.KeyColor, forms::ColorRojo);
    EXPECT_EQ(f.BackColor, forms::ColorRojo);
}

TEST(NombreSistemaOperativo, FromKernelNameAndRelease) {
    EXPECT_EQ(NombreSistemaOperativo("Linux", "6.1.0-18-amd64"), "Linux 6.1");
    EXPECT_EQ(NombreSistemaOperativo("Linux", "5.10"), "Linux 5.10");
    EXPECT_EQ(NombreSistemaOperativo("Linux", "6"), "Linux 6");
    // A release that doesn't start with a number is dropped, leaving the bare name.
    EXPECT_EQ(NombreSistemaOperativo("Linux", "rc1"), "Linux");
    EXPECT_EQ(NombreSistemaOperativo("", "6.1"), "");
    // Without arguments the running system is asked, so only the prefix is fixed; rfind from
    // position 0 tests just that.
    EXPECT_EQ(NombreSistemaOperativo().rfind("Linux ", 0), 0u);
}

class UsuarioTest : public EntornoCore {};

TEST_F(UsuarioTest, LogonNameOfTheAccount) {
    const std::string u = sUsername(*ctx);
    EXPECT_FALSE(u.empty());
    // A std::string can hold a terminator copied from a C buffer, which would break later
    // comparisons.
    EXPECT_EQ(u.find('\0'), std::string::npos);
    EXPECT_EQ(ctx->gsProcedimiento, "sUsername");
    EXPECT_TRUE(h->Cajas().empty());
}

}  // namespace
}  // namespace tervoxa::prueba
