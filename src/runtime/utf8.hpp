#pragma once
// The one UTF-8 decoder and encoder of the program.

#include <cstddef>
#include <string>
#include <string_view>

namespace tervoxa::utf8 {

// One code point read from a UTF-8 text.
struct Punto {
    char32_t cp = 0;         // the code point; the lone byte itself when !valido
    std::size_t largo = 1;   // bytes it takes (1 when !valido)
    bool valido = false;     // false: the byte does not start a complete sequence
};

// The code point that starts at s[i] (i < s.size()). A byte that does not
// start a complete sequence (stray continuation byte, cut or broken
// sequence) stands for itself, one byte long.
Punto Siguiente(std::string_view s, std::size_t i);

// Appends the UTF-8 form of cp to out.
void Pon(std::string& out, char32_t cp);

}  // namespace tervoxa::utf8
