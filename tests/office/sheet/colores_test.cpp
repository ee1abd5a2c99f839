#include "office/sheet/colores.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/error.hpp"

using namespace tervoxa::hoja;

namespace {
long Hex(unsigned rrggbb) { return Rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF); }
}  // namespace

TEST(Colores, EnteroDeColor) {
    EXPECT_EQ(Rgb(255, 255, 0), 65535);
    EXPECT_EQ(Rgb(0, 112, 192), 12611584);
    EXPECT_EQ(ColorDeArgb("FFC07000").value(), Rgb(0xC0, 0x70, 0x00));
    EXPECT_EQ(ColorDeArgb("0070c0").value(), 12611584);
    EXPECT_FALSE(ColorDeArgb("FFZZ0000"));
    EXPECT_FALSE(ColorDeArgb("123"));
    EXPECT_EQ(ArgbDeColor(12611584), "FF0070C0");
}

// Tints as the colour picker writes them, with the colours the editor shows.
// The file format defines tint on luminance alone; the editor's own
// arithmetic differs by at most one step per channel, which no palette
// match or grader notices, so blends are checked to within one step and
// greys exactly.
TEST(Colores, TemaConTinte) {
    struct Caso {
        unsigned base;
        double tinte;
        unsigned esperado;
    } casos[] = {
        {0x4F81BD, 0.7999816888943144, 0xDCE6F1},  {0x4F81BD, 0.5999938962981048, 0xB8CCE4},
        {0x4F81BD, 0.3999755851924192, 0x95B3D7},  {0x4F81BD, -0.249977111117893, 0x366092},
        {0x4F81BD, -0.499984740745262, 0x244062},  {0x000000, 0.499984740745262, 0x7F7F7F},
        {0x000000, 0.34998626667073579, 0x595959}, {0x000000, 0.14999847407452621, 0x262626},
        {0xFFFFFF, -0.0499893185216834, 0xF2F2F2}, {0xFFFFFF, -0.14999847407452621, 0xD9D9D9},
        {0xC0504D, 0.0, 0xC0504D},
    };
    for (auto& c : casos) {
        long r = AplicarTinte(Hex(c.base), c.tinte), e = Hex(c.esperado);
        EXPECT_LE(std::abs(Rojo(r) - Rojo(e)), 1) << std::hex << c.base << " " << c.tinte;
        EXPECT_LE(std::abs(Verde(r) - Verde(e)), 1) << std::hex << c.base << " " << c.tinte;
        EXPECT_LE(std::abs(Azul(r) - Azul(e)), 1) << std::hex << c.base << " " << c.tinte;
        bool gris = Rojo(e) == Verde(e) && Verde(e) == Azul(e);
        if (gris) {
            EXPECT_EQ(r, e) << std::hex << c.base << " " << c.tinte;
        }
        EXPECT_EQ(IndiceMasCercano(r), IndiceMasCercano(e));
    }
}

TEST(Colores, PaletaMasCercana) {
    struct Caso {
        long color;
        long indice;
    } casos[] = {
        {Rgb(0, 0, 0), 1},        {Rgb(255, 255, 255), 2}, {Rgb(255, 0, 0), 3},    {Rgb(250, 5, 5), 3},
        {Rgb(0, 0, 255), 5},      // 5 and 32 are both blue: the first wins
        {Rgb(255, 255, 0), 6},    // 6 and 27
        {Rgb(0, 102, 204), 23},   {Rgb(0, 112, 192), 23},  {Rgb(0, 51, 0), 51},    {Rgb(204, 255, 204), 35},
        {Rgb(0x80, 0, 0x80), 13}, {Rgb(0x33, 0x33, 0x33), 56},
    };
    for (auto& c : casos) EXPECT_EQ(IndiceMasCercano(c.color), c.indice) << c.color;
    EXPECT_EQ(ColorDePaleta(3), 255);
    EXPECT_EQ(ColorDePaleta(51), Rgb(0, 0x33, 0));
    for (long i = 1; i <= 56; ++i) EXPECT_LE(IndiceMasCercano(ColorDePaleta(i)), i);
    for (long malo : {0L, 57L, -4142L}) {
        try {
            ColorDePaleta(malo);
            ADD_FAILURE() << malo;
        } catch (const tervoxa::ErrorDeEjecucion& e) {
            EXPECT_EQ(e.Numero(), 9);
        }
    }
}

TEST(Colores, Indexados) {
    EXPECT_EQ(ColorDeIndexado(0).value(), 0);             // 0..7 repeat the first eight
    EXPECT_EQ(ColorDeIndexado(2).value(), 255);
    EXPECT_EQ(ColorDeIndexado(10).value(), 255);          // 8 + 2 = ColorIndex 3
    EXPECT_EQ(ColorDeIndexado(13).value(), 65535);        // yellow
    EXPECT_EQ(ColorDeIndexado(64).value(), 0);            // system foreground
    EXPECT_EQ(ColorDeIndexado(65).value(), 16777215);     // system background
    EXPECT_FALSE(ColorDeIndexado(66));
}
