#pragma once
// Colours as the object models give them, whole numbers red + 256 × green
// + 65536 × blue; the hex texts of the files; tints and shades; and the
// colour scheme of a DrawingML theme.
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace tervoxa::xml {

// 0xRRGGBB as the files write it, to a colour.
constexpr long ColorDeHex(unsigned rrggbb) {
    return static_cast<long>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}
long Rgb(int rojo, int verde, int azul);
int Rojo(long color);
int Verde(long color);
int Azul(long color);

// "FFRRGGBB" or "RRGGBB" to a colour; nullopt for text that is not hex.
std::optional<long> ColorDeArgb(std::string_view argb);
std::string ArgbDeColor(long color);  // "FFRRGGBB"

// Lighten (tint > 0) or darken (tint < 0) in HLS space: the luminance L
// becomes L × (1 − tint) + tint, or L × (1 + tint).
long AplicarTinte(long color, double tinte);

// A DrawingML colour's modifiers applied in document order: the children
// lumMod, lumOff, satMod (HSL, in thousandths of a percent), tint and shade
// (towards white or black in linear RGB) of a colour element such as
// <a:schemeClr>. Modifiers it does not know are passed over.
long AplicarModificadores(long color, pugi::xml_node elementoDeColor);

// The colour scheme (<a:clrScheme>) of a theme part's root element.
pugi::xml_node EsquemaDeColores(pugi::xml_node tema);
// One colour of a scheme by its local name ("dk1", "accent2", "hlink"):
// its sRGB value, or the last value of a system colour; 0 when absent.
long ColorDeEsquema(pugi::xml_node esquema, std::string_view nombre);

}  // namespace tervoxa::xml
