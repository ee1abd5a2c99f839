#pragma once
// What the presentation items share: the range test of positions and sizes
// (the diagnosis of a presentation left as the scenario gave it is the
// frame's kSinResolver).
#include <string_view>

#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// A value below a or above b (the bounds themselves are inside).
inline bool Fuera(double valor, double a, double b) { return valor < a || valor > b; }

}  // namespace tervoxa::diapocal::items
