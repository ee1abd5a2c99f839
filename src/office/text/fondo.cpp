/*
 * Reads a document's page colour and reports it as a solid FillFormat. Fill takes the colour
 * written in the file first and, when there is only a theme colour, works it out from the
 * document's theme with the tint or shade applied. IndiceDeColorDeTema also serves the drawing
 * colours of the shapes.
 */
#include "office/text/fondo.hpp"

#include <cmath>
#include <cstdlib>

#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

long IndiceDeColorDeTema(std::string_view nombre) {
    static const std::pair<std::string_view, long> kIndices[] = {
        {"dark1", wdThemeColorMainDark1},     {"light1", wdThemeColorMainLight1}, {"dark2", wdThemeColorMainDark2},
        {"light2", wdThemeColorMainLight2},   {"dk1", wdThemeColorMainDark1},     {"lt1", wdThemeColorMainLight1},
        {"dk2", wdThemeColorMainDark2},       {"lt2", wdThemeColorMainLight2},    {"accent1", 4},
        {"accent2", 5},                       {"accent3", 6},                     {"accent4", 7},
        {"accent5", 8},                       {"accent6", 9},                     {"hyperlink", wdThemeColorHyperlink},
        {"hlink", wdThemeColorHyperlink},     {"followedHyperlink", wdThemeColorHyperlinkFollowed},
        {"folHlink", wdThemeColorHyperlinkFollowed},
        {"background1", wdThemeColorBackground1}, {"bg1", wdThemeColorBackground1},
        {"text1", wdThemeColorText1},         {"tx1", wdThemeColorText1},
        {"background2", wdThemeColorBackground2}, {"bg2", wdThemeColorBackground2},
        {"text2", wdThemeColorText2},         {"tx2", wdThemeColorText2},
    };
    for (const auto& [n, i] : kIndices) {
        if (n == nombre) return i;
    }
    return wdNotThemeColor;
}

// The file keeps, in two hex digits, the share of the original colour that remains. Tint "99" is
// 153, so 1 - 153/255 = 0.4, lighter; shade "BF" is 191, so 191/255 - 1 = -0.25, darker. A tint
// wins when both are given, and neither gives 0.
double TinteOSombra(std::string_view tinte, std::string_view sombra) {
    double v = 0;
    if (!tinte.empty()) v = 1.0 - std::strtol(std::string(tinte).c_str(), nullptr, 16) / 255.0;
    else if (!sombra.empty()) v = std::strtol(std::string(sombra).c_str(), nullptr, 16) / 255.0 - 1.0;
    return std::round(v * 100.0) / 100.0;
}

FillFormat Background::Fill() const {
    FillFormat f;
    auto fondo = HijoL(doc_->XmlDocumento(), "background");
    auto color = AtributoL(fondo, "color");
    auto tema = AtributoL(fondo, "themeColor");
    // "auto" is no page colour by itself; it passes only with a theme colour beside it.
    if (!fondo || ((color.empty() || color == "auto") && tema.empty())) return f;
    f.Visible = -1;
    auto& c = f.ForeColor;
    c.RGB = xml::ColorDeArgb(color).value_or(0);
    if (!tema.empty()) {
        c.ObjectThemeColor = IndiceDeColorDeTema(tema);
        auto tinte = AtributoL(fondo, "themeTint"), sombra = AtributoL(fondo, "themeShade");
        c.TintAndShade = TinteOSombra(tinte, sombra);
        // Without a stored value the colour is the theme's, lightened or darkened.
        if (color.empty() || color == "auto") {
            // If the theme does not have the colour, RGB keeps the value set above.
            if (auto base = doc_->Tema().Color(tema)) c.RGB = c.TintAndShade == 0 ? *base : xml::AplicarTinte(*base, c.TintAndShade);
        }
    }
    return f;
}

Background Document::Background() { return texto::Background(*this); }

}  // namespace tervoxa::texto
