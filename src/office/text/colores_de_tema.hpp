#pragma once
// Colours the word processor keeps by reference rather than by value, as
// its properties report them: no RGB value, but a code that names the
// reference.
#include <optional>
#include <string_view>

namespace tervoxa::texto {

// A theme colour in a colour property that reports codes (the shading's
// BackgroundPatternColor): the high byte 0xD0 plus the theme index
// (accent1 0xD4, background1 0xDC …), then 00, the shade byte and the
// tint byte, FF where there is none: accent2 darkened by "BF" is
// &HD500BFFF. nullopt when `tema` names no theme colour ("none", "").
std::optional<long> CodigoDeColorDeTema(std::string_view tema, std::string_view tinte, std::string_view sombra);

// A system colour as ColorFormat.RGB reports it: &H80000000 plus the
// system's index of the colour ("background" 1, "window" 5, "windowText"
// 8 …), by the drawing markup's names and by the names a legacy drawing
// spells (without regard to case, "buttonFace", "infoBackground" …).
// nullopt for any other name.
std::optional<long> CodigoDeColorDeSistema(std::string_view nombre);

}  // namespace tervoxa::texto
