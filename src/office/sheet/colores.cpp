/*
 * Converts between colour numbers and positions in a fixed 56-entry palette. Paleta holds the one
 * shared table, and the other functions read it by palette index, by smallest distance, or through
 * the numbering that files use.
 */
#include "office/sheet/colores.hpp"

#include "runtime/error.hpp"

namespace tervoxa::hoja {

namespace {
constexpr long H(unsigned rrggbb) { return xml::ColorDeHex(rrggbb); }
}  // namespace

const std::array<long, 57>& Paleta() {
    // Slot 0 is a filler, so a ColorIndex serves as the subscript with no shift.
    static const std::array<long, 57> p = {
        0,
        H(0x000000), H(0xFFFFFF), H(0xFF0000), H(0x00FF00), H(0x0000FF), H(0xFFFF00), H(0xFF00FF), H(0x00FFFF),
        H(0x800000), H(0x008000), H(0x000080), H(0x808000), H(0x800080), H(0x008080), H(0xC0C0C0), H(0x808080),
        H(0x9999FF), H(0x993366), H(0xFFFFCC), H(0xCCFFFF), H(0x660066), H(0xFF8080), H(0x0066CC), H(0xCCCCFF),
        H(0x000080), H(0xFF00FF), H(0xFFFF00), H(0x00FFFF), H(0x800080), H(0x800000), H(0x008080), H(0x0000FF),
        H(0x00CCFF), H(0xCCFFFF), H(0xCCFFCC), H(0xFFFF99), H(0x99CCFF), H(0xFF99CC), H(0xCC99FF), H(0xFFCC99),
        H(0x3366FF), H(0x33CCCC), H(0x99CC00), H(0xFFCC00), H(0xFF9900), H(0xFF6600), H(0x666699), H(0x969696),
        H(0x003366), H(0x339966), H(0x003300), H(0x333300), H(0x993300), H(0x993366), H(0x333399), H(0x333333),
    };
    return p;
}

long ColorDePaleta(long indice) {
    if (indice < 1 || indice > 56) {
        throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "El índice de color debe estar entre 1 y 56", "Paleta");
    }
    return Paleta()[static_cast<std::size_t>(indice)];
}

long IndiceMasCercano(long color) {
    long mejor = 1;
    long mejorDist = -1;
    for (long i = 1; i <= 56; ++i) {
        long c = Paleta()[static_cast<std::size_t>(i)];
        long dr = Rojo(c) - Rojo(color), dg = Verde(c) - Verde(color), db = Azul(c) - Azul(color);
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index when a colour repeats: 0xFF00FF sits at 7
        // and 26, and 7 is returned.
        if (mejorDist < 0 || d < mejorDist) {
            mejorDist = d;
            mejor = i;
        }
    }
    return mejor;
}

std::optional<long> ColorDeIndexado(long i) {
    if (i >= 0 && i <= 7) return Paleta()[static_cast<std::size_t>(i + 1)];
    // This range starts the palette over: 0 and 8 both give entry 1, and 63 gives entry 56, the
    // last.
    if (i >= 8 && i <= 63) return Paleta()[static_cast<std::size_t>(i - 7)];
    if (i == 64) return Rgb(0, 0, 0);
    if (i == 65) return Rgb(255, 255, 255);
    return std::nullopt;
}

}  // namespace tervoxa::hoja
