#pragma once
// The one UTF-8 decoder and encoder of the program, and the UTF-16LE forms
// that files and hashes of Windows origin need.
//
// Invalid input is read the same way everywhere: a byte that does not start
// a well-formed sequence (a stray continuation byte, a cut or broken
// sequence, an overlong form, a surrogate, a value beyond U+10FFFF) stands
// for itself, one byte long, as the Latin-1 character of its value.

#include <cstddef>
#include <string>
#include <string_view>

namespace tervoxa::utf8 {

inline constexpr char32_t kReemplazo = 0xFFFD;

// One code point read from a UTF-8 text.
struct Punto {
    char32_t cp = 0;         // the code point; the lone byte itself when !valido
    std::size_t largo = 1;   // bytes it takes (1 when !valido)
    bool valido = false;     // false: the byte does not start a well-formed sequence
};

// The code point that starts at s[i] (i < s.size()).
Punto Siguiente(std::string_view s, std::size_t i);

// Appends the UTF-8 form of cp to out; a surrogate or a value beyond
// U+10FFFF, which UTF-8 cannot hold, is written as U+FFFD.
void Pon(std::string& out, char32_t cp);

// UTF-16LE bytes of a UTF-8 text: two per code unit, low byte first, a
// surrogate pair for a code point beyond U+FFFF.
std::string AUtf16LE(std::string_view texto);
// UTF-8 text of UTF-16LE bytes; a surrogate without its pair gives U+FFFD
// and an odd last byte is dropped.
std::string DesdeUtf16LE(std::string_view bytes);

}  // namespace tervoxa::utf8
