#include "office/text/palabras.hpp"

namespace tervoxa::texto {

namespace {
bool EsBlanco(char32_t c) { return c == U' ' || c == 0xA0; }

// Letters and digits of any script; everything below 128 that is not one
// is punctuation or a control mark, as are the Latin-1 signs.
bool EsDeLetra(char32_t c) {
    if (c < 128) return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_';
    if (c < 0xC0) return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // general punctuation, symbols, arrows
    if (c >= 0x3000 && c <= 0x303F) return false;
    return true;
}
}  // namespace

std::vector<std::pair<long, long>> DividirEnPalabras(std::u32string_view t) {
    std::vector<std::pair<long, long>> unidades;
    const std::size_t n = t.size();
    std::size_t i = 0;
    auto blancos = [&](std::size_t j) {
        while (j < n && EsBlanco(t[j])) ++j;
        return j;
    };
    while (i < n) {
        std::size_t j = i;
        if (EsDeLetra(t[i])) {
            while (j < n && EsDeLetra(t[j])) ++j;
            j = blancos(j);
        } else if (EsBlanco(t[i])) {
            j = blancos(i);
        } else if (t[i] == 13) {
            j = i + 1;
            if (j < n && t[j] == 7) ++j;
        } else if (t[i] < 32) {
            j = i + 1;
        } else {
            j = blancos(i + 1);
        }
        unidades.emplace_back(static_cast<long>(i), static_cast<long>(j));
        i = j;
    }
    return unidades;
}

}  // namespace tervoxa::texto
