// Text comparison of the bank's collation: letter case is ignored for every
// letter of the Latin alphabets we meet (accented ones included); equal texts
// differ at most in case. For ordering, an accented letter sorts with its base
// letter and "ñ" between "n" and "o"; the accent only breaks ties.
#include <cstdint>
#include <string_view>

#include "platform/db/db.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::db {
namespace {

// Next code point of s from i; a byte that does not start a valid UTF-8
// sequence stands for itself, mapped above the Unicode range.
char32_t Siguiente(std::string_view s, std::size_t& i) {
    const auto p = utf8::Siguiente(s, i);
    i += p.largo;
    return p.valido ? p.cp : 0x110000 + p.cp;
}

// Upper case of the letters of Latin-1, Latin Extended-A, Greek and Cyrillic.
char32_t Mayuscula(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
        const bool imparMayuscula = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (imparMayuscula) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c >= 0x3AC && c <= 0x3AF) {
        static constexpr char32_t t[] = {0x386, 0x388, 0x389, 0x38A};
        return t[c - 0x3AC];
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Sort weight of an upper-case letter without its accent: twice the base
// letter, and "Ñ" one above "N". Other characters keep twice their code.
std::uint32_t Base(char32_t c) {
    static constexpr char base[] = {
        // 0xC0 .. 0xDF
        'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
        'D', 0,   'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   0};
    if (c == 0xD1) return 'N' * 2 + 1;
    if (c >= 0xC0 && c <= 0xDF && base[c - 0xC0] != 0) return std::uint32_t(base[c - 0xC0]) * 2;
    if (c == 0x178) return 'Y' * 2;
    return std::uint32_t(c) * 2;
}

}  // namespace

int ComparaTexto(std::string_view a, std::string_view b) {
    // First pass: base letters; second pass: case-folded letters with accents.
    int desempate = 0;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = Mayuscula(Siguiente(a, i));
        const char32_t cb = Mayuscula(Siguiente(b, j));
        const std::uint32_t ba = Base(ca), bb = Base(cb);
        if (ba != bb) return ba < bb ? -1 : 1;
        if (desempate == 0 && ca != cb) desempate = ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return desempate;
}

}  // namespace tervoxa::db
