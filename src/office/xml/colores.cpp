#include "office/xml/colores.hpp"

#include <algorithm>
#include <cmath>

#include "office/xml/elementos.hpp"

namespace tervoxa::xml {

long Rgb(int r, int g, int b) { return static_cast<long>(r) + 256L * g + 65536L * b; }
int Rojo(long c) { return static_cast<int>(c & 0xFF); }
int Verde(long c) { return static_cast<int>((c >> 8) & 0xFF); }
int Azul(long c) { return static_cast<int>((c >> 16) & 0xFF); }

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
    return ColorDeHex(v);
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

pugi::xml_node EsquemaDeColores(pugi::xml_node tema) { return HijoL(HijoL(tema, "themeElements"), "clrScheme"); }

long ColorDeEsquema(pugi::xml_node esquema, std::string_view nombre) {
    auto e = HijoL(esquema, nombre);
    if (auto s = HijoL(e, "srgbClr")) return ColorDeArgb(s.attribute("val").as_string()).value_or(0);
    if (auto s = HijoL(e, "sysClr")) return ColorDeArgb(s.attribute("lastClr").as_string()).value_or(0);
    return 0;
}

}  // namespace tervoxa::xml
