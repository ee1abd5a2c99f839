#pragma once
// What the items that insert an object under a heading share: from the
// object, one line up, the first characters of that line compared with the
// heading, in capitals.
#include <string_view>

#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Selects `objeto`, moves up one line and takes as many characters as
// `titulo` has: whether they are the heading (letter case aside). The
// selection stays there.
inline bool BajoElTitulo(Corrida& c, const texto::Shape& objeto, std::string_view titulo) {
    objeto.Select();
    texto::Selection s = c.App().Selection();
    s.MoveUp(texto::wdLine, 1);
    s.MoveRight(texto::wdCharacter, Len(titulo), texto::wdExtend);
    return UCase(s.Text()) == UCase(titulo);
}

}  // namespace tervoxa::textocal::items
