#pragma once
// A small picture for the scenarios that carry one: a PNG drawn from code
// (uncompressed deflate blocks), so no image file is kept in the sources.
// Header only: the build compiles the builder files of this folder by name.
#include <algorithm>
#include <cstdint>
#include <string>

namespace tervoxa::escenarios {

namespace detalle_png {
inline std::uint32_t Crc(const std::string& datos) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : datos) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
inline void Entero(std::string& s, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}
inline void Bloque(std::string& png, const char* tipo, const std::string& datos) {
    Entero(png, static_cast<std::uint32_t>(datos.size()));
    std::string t = std::string(tipo) + datos;
    png += t;
    Entero(png, Crc(t));
}
}  // namespace detalle_png

// A `ancho` x `alto` pixel picture: a frame of colour `borde` around a
// field of colour `fondo` crossed by two diagonals (colours as 0xRRGGBB).
inline std::string ImagenPng(int ancho, int alto, std::uint32_t fondo, std::uint32_t borde) {
    using namespace detalle_png;
    std::string crudo;
    for (int y = 0; y < alto; ++y) {
        crudo += '\0';  // no filter
        for (int x = 0; x < ancho; ++x) {
            const bool marco = x < 3 || y < 3 || x >= ancho - 3 || y >= alto - 3;
            const int d1 = x * alto - y * ancho, d2 = (ancho - 1 - x) * alto - y * ancho;
            const bool diagonal = (d1 < 0 ? -d1 : d1) < ancho + alto || (d2 < 0 ? -d2 : d2) < ancho + alto;
            const std::uint32_t c = marco || diagonal ? borde : fondo;
            crudo += static_cast<char>((c >> 16) & 0xFF);
            crudo += static_cast<char>((c >> 8) & 0xFF);
            crudo += static_cast<char>(c & 0xFF);
        }
    }
    // zlib stream with stored blocks of at most 65535 bytes.
    std::string z = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : crudo) {
        a = (a + ch) % 65521u;
        b = (b + a) % 65521u;
    }
    for (std::size_t i = 0; i < crudo.size() || i == 0; i += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, crudo.size() - i);
        z += static_cast<char>(i + n >= crudo.size() ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>((n >> 8) & 0xFF);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z += crudo.substr(i, n);
        if (crudo.empty()) break;
    }
    Entero(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Entero(ihdr, static_cast<std::uint32_t>(ancho));
    Entero(ihdr, static_cast<std::uint32_t>(alto));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    Bloque(png, "IHDR", ihdr);
    Bloque(png, "IDAT", z);
    Bloque(png, "IEND", "");
    return png;
}

}  // namespace tervoxa::escenarios
