#pragma once
// What the presentation items share: the diagnosis of a presentation left as
// the scenario gave it, and the range test of positions and sizes.
#include <string_view>

#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// The presentation is as the scenario preparation left it.
inline constexpr std::string_view kSinResolver =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";

// A value below a or above b (the bounds themselves are inside).
inline bool Fuera(double valor, double a, double b) { return valor < a || valor > b; }

}  // namespace tervoxa::diapocal::items
