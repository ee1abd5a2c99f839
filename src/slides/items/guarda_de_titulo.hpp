#pragma once
// The check the list items start with: the slide still carries its title
// (trimmed, upper-cased); when it does not, the item's diagnosis is set and
// the item ends.
#include <string_view>

#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// True when slide `diapositiva`'s first shape reads `titulo` (upper-cased);
// otherwise sub-item 1 fails with `diagnostico`.
inline bool ConservaTitulo(Corrida& c, long diapositiva, std::string_view titulo, std::string_view diagnostico) {
    const diapo::Shape primera = c.ActivePresentation().Slides().Item(diapositiva).Shapes().Item(1);
    if (UCase(Trim(primera.TextFrame().TextRange().Text())) == titulo) return true;
    c.Falla(1, diagnostico);
    return false;
}

}  // namespace tervoxa::diapocal::items
