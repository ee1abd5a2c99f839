/*
 * Converts colours between packed whole numbers, hex texts, HSL and linear RGB, and uses those
 * forms to lighten, darken or otherwise modify them. A change unpacks the colour, works on
 * fractions and packs a rounded 8-bit result, so chained changes accumulate rounding. The theme
 * lookups give a base colour that the modifiers can then be applied to.
 */
#include "office/xml/colores.hpp"

#include <algorithm>
#include <cmath>

#include "office/xml/elementos.hpp"

namespace tervoxa::xml {

long Rgb(int r, int g, int b) { return static_cast<long>(r) + 256L * g + 65536L * b; }
int Rojo(long c) { return static_cast<int>(c & 0xFF); }
int Verde(long c) { return static_cast<int>((c >> 8) & 0xFF); }
int Azul(long c) { return static_cast<int>((c >> 16) & 0xFF); }

// The alpha digits are dropped, not applied: "FFFF8000" leaves v at 0xFF8000, and ColorDeHex swaps
// red and blue to give 0x0080FF, which is 33023.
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

namespace {

struct Hsl {
    double h, s, l;
};

// Hue comes out as a fraction of a turn, not in degrees. Greys keep hue and saturation 0, which
// also avoids dividing by a zero spread. Pure red gives h 0, s 1, l 0.5.
Hsl AHsl(long color) {
    double r = Rojo(color) / 255.0, g = Verde(color) / 255.0, b = Azul(color) / 255.0;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    Hsl c{0.0, 0.0, (mx + mn) / 2.0};
    if (mx != mn) {
        double d = mx - mn;
        c.s = c.l > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
        // With red largest and more blue than green the quotient is negative, so 6 is added to
        // keep the hue from 0 to 1 after the division by 6.
        if (mx == r) c.h = (g - b) / d + (g < b ? 6.0 : 0.0);
        else if (mx == g) c.h = (b - r) / d + 2.0;
        else c.h = (r - g) / d + 4.0;
        c.h /= 6.0;
    }
    return c;
}

int A8(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

long DeHsl(Hsl c) {
    // Gives one component from its hue offset. The thirds added and subtracted in the calls below
    // can leave the range 0 to 1, hence the wrap first.
    auto tono = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 1.0 / 2) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    // Modifiers may push l or s past 1 (l 0.8 plus 0.5), and they rely on this clamp instead of
    // limiting the values themselves.
    double l = std::clamp(c.l, 0.0, 1.0), s = std::clamp(c.s, 0.0, 1.0);
    if (s == 0) return Rgb(A8(l), A8(l), A8(l));
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    return Rgb(A8(tono(p, q, c.h + 1.0 / 3)), A8(tono(p, q, c.h)), A8(tono(p, q, c.h - 1.0 / 3)));
}

double ALineal(int c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int DeLineal(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return A8(v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055);
}

// Each component moved in linear RGB by `f(component)`.
template <class F>
long EnLineal(long color, F f) {
    return Rgb(DeLineal(f(ALineal(Rojo(color)))), DeLineal(f(ALineal(Verde(color)))), DeLineal(f(ALineal(Azul(color)))));
}

}  // namespace

long AplicarTinte(long color, double tinte) {
    if (tinte == 0.0) return color;
    auto c = AHsl(color);
    // Tint -0.5 takes pure red from l 0.5 to 0.25, giving 128, 0, 0; tint 0.5 takes black from 0
    // to 0.5, a grey of 128.
    c.l = tinte < 0 ? c.l * (1.0 + tinte) : c.l * (1.0 - tinte) + tinte;
    return DeHsl(c);
}

namespace {
// A modifier's value as a fraction.
double Fraccion(pugi::xml_node modificador) { return Numero(modificador.attribute("val").value()) / 100000.0; }
}  // namespace

long AplicarModificadores(long color, pugi::xml_node elementoDeColor) {
    for (auto m : elementoDeColor.children()) {
        auto nombre = Local(m);
        if (nombre != "lumMod" && nombre != "lumOff" && nombre != "satMod" && nombre != "tint" && nombre != "shade") continue;
        double v = Fraccion(m);
        if (nombre == "lumMod" || nombre == "lumOff" || nombre == "satMod") {
            auto c = AHsl(color);
            if (nombre == "lumMod") c.l *= v;
            else if (nombre == "lumOff") c.l += v;
            else c.s *= v;
            // Packed again after each modifier because the next may work in linear RGB. Order
            // matters: l 0.4 with lumMod 50000 and then lumOff 50000 gives 0.7, the reverse 0.45.
            color = DeHsl(c);
        } else if (nombre == "tint") {
            // Here v is the share of the colour that is kept: 1 changes nothing and 0 gives white.
            color = EnLineal(color, [v](double x) { return x * v + (1.0 - v); });
        } else if (nombre == "shade") {
            color = EnLineal(color, [v](double x) { return x * v; });
        }
    }
    return color;
}

pugi::xml_node EsquemaDeColores(pugi::xml_node tema) { return HijoL(HijoL(tema, "themeElements"), "clrScheme"); }

long ColorDeEsquema(pugi::xml_node esquema, std::string_view nombre) {
    auto e = HijoL(esquema, nombre);
    if (auto s = HijoL(e, "srgbClr")) return ColorDeArgb(s.attribute("val").as_string()).value_or(0);
    if (auto s = HijoL(e, "sysClr")) return ColorDeArgb(s.attribute("lastClr").as_string()).value_or(0);
    return 0;
}

}  // namespace tervoxa::xml
