#pragma once
// Spreadsheet colours: whole numbers red + 256 × green + 65536 × blue, the
// 56-entry palette behind ColorIndex, theme colours with tint, and the ARGB
// texts of the files.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::hoja {

inline constexpr long kColorIndexNinguno = -4142;     // no colour (xlNone)
inline constexpr long kColorIndexAutomatico = -4105;  // automatic

long Rgb(int rojo, int verde, int azul);
int Rojo(long color);
int Verde(long color);
int Azul(long color);

// The default palette, ColorIndex 1..56 (index 0 unused).
const std::array<long, 57>& Paleta();
// Colour of a palette index (1..56); throws 9 outside it.
long ColorDePaleta(long indice);
// The palette index whose colour is nearest (first of equals).
long IndiceMasCercano(long color);

// "FFRRGGBB" or "RRGGBB" to a colour; nullopt for text that is not hex.
std::optional<long> ColorDeArgb(std::string_view argb);
std::string ArgbDeColor(long color);  // "FFRRGGBB"

// Lighten (tint > 0) or darken (tint < 0) in HLS space, as the files' tint
// attribute means it.
long AplicarTinte(long color, double tinte);

// Colour of an `indexed` attribute of a file: 0..7 and 8..63 map onto the
// palette, 64 is the system foreground (black), 65 the background (white).
std::optional<long> ColorDeIndexado(long indexado);

}  // namespace tervoxa::hoja
