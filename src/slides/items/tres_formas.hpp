#pragma once
// The items on the rectangle, the triangle and the oval the preparation
// draws on a blank first slide: their own untouched text and the guard on
// the number of shapes they all start with.
#include <string>
#include <string_view>

#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// As these items store it (one word).
inline constexpr std::string_view kSinResolverFormas = "Ejercicio sinresolver";

// Shapes(1..3) of slide 1: the rectangle, the triangle and the oval.
inline diapo::Shapes FormasDeLaDiapositiva1(Corrida& c) { return c.ActivePresentation().Slides().Item(1).Shapes(); }

// True when slide 1 still has its three shapes; otherwise the item's
// diagnosis names how many went or came.
inline bool TieneLasTresFormas(Corrida& c) {
    const long n = FormasDeLaDiapositiva1(c).Count();
    if (n < 3)
        c.Falla(1, "Elimino " + std::to_string(3 - n) +
                       " figura(s) de la diapositiva, por lo tanto el ejercicio no se evalúa");
    else if (n > 3)
        c.Falla(1, "Existen " + std::to_string(n - 3) +
                       " figura(s) más de las esperadas en la diapositiva, por lo tanto el ejercicio no se evalúa");
    return n == 3;
}

}  // namespace tervoxa::diapocal::items
