#pragma once
// Colours as the drawing objects report them (ColorFormat, FillFormat). A
// theme colour keeps its index in the theme (ObjectThemeColor, −1 for
// none) and its lightening or darkening (TintAndShade, rounded to two
// decimals: the files store 255ths, 0.4 is written "99").
#include <string_view>

namespace tervoxa::texto {

// ObjectThemeColor (WdThemeColorIndex).
inline constexpr long wdNotThemeColor = -1, wdThemeColorMainDark1 = 0, wdThemeColorMainLight1 = 1,
                      wdThemeColorMainDark2 = 2, wdThemeColorMainLight2 = 3, wdThemeColorAccent1 = 4,
                      wdThemeColorAccent6 = 9, wdThemeColorHyperlink = 10, wdThemeColorHyperlinkFollowed = 11,
                      wdThemeColorBackground1 = 12, wdThemeColorText1 = 13, wdThemeColorBackground2 = 14,
                      wdThemeColorText2 = 15;

// The index of a theme colour name as the files spell it ("accent6",
// "text1", "dk1", "bg2" ...); wdNotThemeColor for any other.
long IndiceDeColorDeTema(std::string_view nombre);
// A tint or shade byte ("99", "BF") as TintAndShade: 1 − tint/255 lighter,
// shade/255 − 1 darker, rounded to two decimals.
double TinteOSombra(std::string_view tinte, std::string_view sombra);

struct ColorFormat {
    long RGB = 0;
    long ObjectThemeColor = wdNotThemeColor;
    double TintAndShade = 0;
};

struct FillFormat {
    long Visible = 0;  // −1 / 0
    ColorFormat ForeColor;
    ColorFormat BackColor;
};

}  // namespace tervoxa::texto
