/*
 * Decodes and encodes UTF-8 and converts to and from UTF-16LE. Both conversions walk their input
 * one code point at a time, using Siguiente to read and Pon to write, so the treatment of
 * malformed input is settled in those two functions. Bad input does not stop a conversion.
 */
#include "runtime/utf8.hpp"

namespace tervoxa::utf8 {

Punto Siguiente(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1, true};
    const Punto solo{b, 1, false};
    std::size_t n;
    char32_t cp, minimo;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, cp = b & 0x1F, minimo = 0x80;
    } else if ((b >> 4) == 0xE) {
        n = 3, cp = b & 0x0F, minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, cp = b & 0x07, minimo = 0x10000;
    } else {
        return solo;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (i + n > s.size()) return solo;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return solo;
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82 and then 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // minimo is the smallest value that needs n bytes, so E0 80 80, which decodes to 0, is refused
    // as overlong.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return solo;
    return {cp, n, true};
}

void Pon(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReemplazo;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string AUtf16LE(std::string_view texto) {
    std::string r;
    // Enough for any input, since a UTF-8 byte yields at most one two-byte unit.
    r.reserve(texto.size() * 2);
    auto pon = [&](char32_t u) {
        r += static_cast<char>(u & 0xFF);
        r += static_cast<char>((u >> 8) & 0xFF);
    };
    for (std::size_t i = 0; i < texto.size();) {
        const auto p = Siguiente(texto, i);
        i += p.largo;
        if (p.cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its low ten give
            // DE00.
            pon(0xD800 + ((p.cp - 0x10000) >> 10));
            pon(0xDC00 + ((p.cp - 0x10000) & 0x3FF));
        } else {
            pon(p.cp);
        }
    }
    return r;
}

std::string DesdeUtf16LE(std::string_view bytes) {
    std::string texto;
    auto unidad = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[k])) |
               (static_cast<char32_t>(static_cast<unsigned char>(bytes[k + 1])) << 8);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unidad(i);
        // A high surrogate needs two more bytes after its own unit; without them it is handled as
        // a lone one.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t v = unidad(i + 2);
            if (v >= 0xDC00 && v < 0xE000) {
                Pon(texto, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                // Skips the low surrogate, on top of the loop's own step. When the pair does not
                // match, only the first unit is consumed and the second is read on its own.
                i += 2;
                continue;
            }
        }
        Pon(texto, u);  // a lone surrogate becomes U+FFFD
    }
    return texto;
}

}  // namespace tervoxa::utf8
