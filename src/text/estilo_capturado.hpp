#pragma once
// A paragraph style as the style items compare it: every property by its
// automation name ("Font.Bold", "ParagraphFormat.LeftIndent",
// "BaseStyle"), in the order the grader compares them. Names are texts,
// on/off properties flags and colours numbers as the model gives them; every
// other measure is kept as a 16-bit whole number (to the nearest, halves to
// the even neighbour). The scenario's snapshot and the live style are both
// read through CapturaEstilo, so they are rounded the same way: a measure
// with a fraction (a line spacing of 13.8 points) equals itself.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "office/text/coleccion_de_estilos.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::textocal {

using PropiedadesEstilo = std::vector<std::pair<std::string, Variant>>;

PropiedadesEstilo CapturaEstilo(const texto::Style& estilo);

// The three groups the properties are compared in: the font, the paragraph
// (with the style's "no space between paragraphs of the same style") and
// the style itself (automatic update, base and next style).
enum class GrupoEstilo { Fuente, Parrafo, Estilo };
GrupoEstilo GrupoDe(std::string_view propiedad);

}  // namespace tervoxa::textocal
