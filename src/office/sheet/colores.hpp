#pragma once
// Spreadsheet colours: whole numbers red + 256 × green + 65536 × blue, the
// 56-entry palette behind ColorIndex, theme colours with tint, and the ARGB
// texts of the files.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "office/xml/colores.hpp"

namespace tervoxa::hoja {

inline constexpr long kColorIndexNinguno = -4142;     // no colour (xlNone)
inline constexpr long kColorIndexAutomatico = -4105;  // automatic

// Whole-number colours, hex texts and tints are the shared ones.
using xml::Rgb;
using xml::Rojo;
using xml::Verde;
using xml::Azul;
using xml::ColorDeArgb;
using xml::ArgbDeColor;
using xml::AplicarTinte;

// The default palette, ColorIndex 1..56 (index 0 unused).
const std::array<long, 57>& Paleta();
// Colour of a palette index (1..56); throws 9 outside it.
long ColorDePaleta(long indice);
// The palette index whose colour is nearest (first of equals).
long IndiceMasCercano(long color);

// Colour of an `indexed` attribute of a file: 0..7 and 8..63 map onto the
// palette, 64 is the system foreground (black), 65 the background (white).
std::optional<long> ColorDeIndexado(long indexado);

}  // namespace tervoxa::hoja
