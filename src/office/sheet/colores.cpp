#include "office/sheet/colores.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/error.hpp"

namespace tervoxa::hoja {

long Rgb(int r, int g, int b) { return static_cast<long>(r) + 256L * g + 65536L * b; }
int Rojo(long c) { return static_cast<int>(c & 0xFF); }
int Verde(long c) { return static_cast<int>((c >> 8) & 0xFF); }
int Azul(long c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace {
constexpr long H(unsigned rrggbb) {
    return static_cast<long>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}
}  // namespace

const std::array<long, 57>& Paleta() {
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
        if (mejorDist < 0 || d < mejorDist) {
            mejorDist = d;
            mejor = i;
        }
    }
    return mejor;
}

std::optional<long> ColorDeArgb(std::string_view argb) {
    if (argb.size() == 8) argb.remove_prefix(2);
    if (argb.size() != 6) return std::nullopt;
    unsigned v = 0;
    for (char c : argb) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        v = v * 16 + static_cast<unsigned>(d);
    }
    return H(v);
}

std::string ArgbDeColor(long color) {
    static const char* hex = "0123456789ABCDEF";
    std::string s = "FF";
    for (int comp : {Rojo(color), Verde(color), Azul(color)}) {
        s.push_back(hex[comp >> 4]);
        s.push_back(hex[comp & 15]);
    }
    return s;
}

long AplicarTinte(long color, double tinte) {
    if (tinte == 0.0) return color;
    double r = Rojo(color) / 255.0, g = Verde(color) / 255.0, b = Azul(color) / 255.0;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double l = (mx + mn) / 2.0;
    double h = 0.0, s = 0.0;
    if (mx != mn) {
        double d = mx - mn;
        s = l > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
        if (mx == r) h = (g - b) / d + (g < b ? 6.0 : 0.0);
        else if (mx == g) h = (b - r) / d + 2.0;
        else h = (r - g) / d + 4.0;
        h /= 6.0;
    }
    if (tinte < 0) l = l * (1.0 + tinte);
    else l = l * (1.0 - tinte) + tinte;
    auto hue = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 1.0 / 2) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    double rr, gg, bb;
    if (s == 0) {
        rr = gg = bb = l;
    } else {
        double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        double p = 2 * l - q;
        rr = hue(p, q, h + 1.0 / 3);
        gg = hue(p, q, h);
        bb = hue(p, q, h - 1.0 / 3);
    }
    auto a8 = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return Rgb(a8(rr), a8(gg), a8(bb));
}

std::optional<long> ColorDeIndexado(long i) {
    if (i >= 0 && i <= 7) return Paleta()[static_cast<std::size_t>(i + 1)];
    if (i >= 8 && i <= 63) return Paleta()[static_cast<std::size_t>(i - 7)];
    if (i == 64) return Rgb(0, 0, 0);
    if (i == 65) return Rgb(255, 255, 255);
    return std::nullopt;
}

}  // namespace tervoxa::hoja
