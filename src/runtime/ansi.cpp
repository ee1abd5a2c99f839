/*
 * Converts text between UTF-8 and Windows-1252 one character at a time, both directions sharing
 * kAlto for the bytes 0x80-0x9F, where the code page departs from Latin-1.
 */
#include "runtime/ansi.hpp"

#include "runtime/utf8.hpp"

#include <cstdint>

namespace tervoxa {
namespace {

// Code points of bytes 0x80-0x9F in Windows-1252 (0 where undefined).
constexpr char32_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char AByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The zero entries cannot match here, because code point 0 has already returned. U+20AC sits
    // at index 0 and gives byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == cp) return static_cast<char>(0x80 + i);
    // Gives an undefined byte back its value, so 0x81 survives DesdeAnsi followed by AAnsi; U+0080
    // has a defined slot and becomes '?'.
    if (cp >= 0x80 && cp < 0xA0) {
        int i = static_cast<int>(cp - 0x80);
        if (kAlto[i] == 0) return static_cast<char>(cp);
    }
    return '?';
}

}  // namespace

std::string AAnsi(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto p = utf8::Siguiente(s, i);
        // a malformed byte goes through unchanged
        out += p.valido ? AByte(p.cp) : static_cast<char>(p.cp);
        i += p.largo;
    }
    return out;
}

std::string DesdeAnsi(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char ch : s) {
        auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        if (b >= 0x80 && b < 0xA0 && kAlto[b - 0x80] != 0) cp = kAlto[b - 0x80];
        utf8::Pon(out, cp);
    }
    return out;
}

}  // namespace tervoxa
