#pragma once
// Pictures for the scenarios that carry one: a PNG drawn from code (stored
// deflate blocks, so no compressor is needed and no image file is kept in
// the sources), handed to the model as bytes (Shapes().AgregaImagen) or
// placed on a sheet through its AddPicture (Coloca).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "office/sheet/modelo.hpp"

namespace tervoxa::escenarios::lamina {

inline std::uint32_t Crc32(const std::string& d) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : d) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline void Be32(std::string& s, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

inline void Trozo(std::string& png, const char* tipo, const std::string& datos) {
    Be32(png, static_cast<std::uint32_t>(datos.size()));
    const std::string t = std::string(tipo) + datos;
    png += t;
    Be32(png, Crc32(t));
}

// A `ancho` x `alto` RGB picture: horizontal bands of `arriba` over
// `abajo`, with a frame of `marco` (colours 0xRRGGBB). It says 96 pixels per
// inch (3780 per metre), so editors agree on its original size: pixels x 0.75
// points.
inline std::string Png(int ancho, int alto, std::uint32_t arriba, std::uint32_t abajo, std::uint32_t marco) {
    std::string crudo;
    for (int y = 0; y < alto; ++y) {
        crudo += '\0';
        for (int x = 0; x < ancho; ++x) {
            const bool borde = x < 2 || y < 2 || x >= ancho - 2 || y >= alto - 2;
            const std::uint32_t c = borde ? marco : (y < alto / 2 ? arriba : abajo);
            crudo += static_cast<char>((c >> 16) & 0xFF);
            crudo += static_cast<char>((c >> 8) & 0xFF);
            crudo += static_cast<char>(c & 0xFF);
        }
    }
    // zlib stream of stored blocks.
    std::string z("\x78\x01", 2);
    std::size_t i = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, crudo.size() - i);
        const bool ultimo = i + n >= crudo.size();
        z += static_cast<char>(ultimo ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>((n >> 8) & 0xFF);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(crudo, i, n);
        i += n;
    } while (i < crudo.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : crudo) {
        a = (a + ch) % 65521u;
        b = (b + a) % 65521u;
    }
    Be32(z, (b << 16) | a);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Be32(ihdr, static_cast<std::uint32_t>(ancho));
    Be32(ihdr, static_cast<std::uint32_t>(alto));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    Trozo(png, "IHDR", ihdr);
    std::string phys;
    Be32(phys, 3780);
    Be32(phys, 3780);
    phys += '\x01';  // per metre
    Trozo(png, "pHYs", phys);
    Trozo(png, "IDAT", z);
    Trozo(png, "IEND", "");
    return png;
}

// Places the picture on the sheet at (left, top), `ancho` x `alto` points
// (-1 keeps the picture's own size), under the given name.
inline hoja::Shape Coloca(hoja::Worksheet& h, const std::string& png, const std::string& nombre, double left,
                          double top, double ancho = -1, double alto = -1) {
    static std::atomic<int> n{0};
    const auto ruta = std::filesystem::temp_directory_path() /
                      ("tervoxa_lamina_" + std::to_string(::getpid()) + "_" + std::to_string(n++) + ".png");
    {
        std::ofstream f(ruta, std::ios::binary);
        f.write(png.data(), static_cast<std::streamsize>(png.size()));
    }
    hoja::Shape s = h.Shapes().AddPicture(ruta, left, top, ancho, alto);
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    s.Name(nombre);
    return s;
}

}  // namespace tervoxa::escenarios::lamina
