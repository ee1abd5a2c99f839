/*
 * Rounds, range-checks, parses and prints numbers with the old language's rules. Rounding to whole
 * numbers goes through one half-to-even helper, and the integer conversions check the range after
 * rounding, before the narrowing cast. Text output works in two steps: CifrasDe reduces a double
 * to at most fifteen significant digits plus a power of ten, and NumeroATexto places the separator
 * and zeros around them. The code keeps no state between calls, and overflow is reported by
 * throwing.
 */
#include "runtime/numeros.hpp"

#include "runtime/error.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace tervoxa {
namespace {

[[noreturn]] void Desborde(const char* origen) {
    throw ErrorDeEjecucion(err::Desbordamiento, "Desbordamiento", origen);
}

// Half to even regardless of the current rounding mode.
double PareEntero(double x) {
    // floor keeps d from 0 up to 1 for negatives too: -2.5 gives f = -3 and d = 0.5, and since -3
    // is odd the result is -2.
    double f = std::floor(x);
    double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

}  // namespace

double Round(double x, int decimales) {
    if (decimales < 0) throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", "Round");
    if (!std::isfinite(x)) return x;
    if (decimales == 0) return PareEntero(x);
    // 10^22 is the largest power of ten a double holds exactly, so a bigger scale would itself
    // bring in error.
    if (decimales > 22) return x;
    double escala = std::pow(10.0, decimales);
    double y = x * escala;
    // From 2^52 up a double has no fractional part, so there is nothing to round, and scaling back
    // could only disturb x.
    if (!std::isfinite(y) || std::fabs(y) >= 4503599627370496.0) return x;  // already exact
    // Round(0.125, 2) scales to 12.5, takes the even 12 and returns 0.12.
    return PareEntero(y) / escala;
}

std::int16_t CIntDe(double x) {
    if (std::isnan(x)) Desborde("CInt");
    double r = PareEntero(x);
    // The check follows the rounding, so 32767.4 passes as 32767, 32767.5 rounds to 32768 and
    // throws, and -32768.5 rounds to -32768 and passes. Infinities fail here as well; NaN compares
    // false with both limits, hence its own test above.
    if (r < -32768.0 || r > 32767.0) Desborde("CInt");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLngDe(double x) {
    if (std::isnan(x)) Desborde("CLng");
    double r = PareEntero(x);
    if (r < -2147483648.0 || r > 2147483647.0) Desborde("CLng");
    return static_cast<std::int32_t>(r);
}

// The wide parameter lets a caller compute first and check afterwards: 20000 + 20000 arrives as
// 40000 and throws instead of wrapping.
std::int16_t Entero16(long long x) {
    if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
        Desborde("Integer");
    return static_cast<std::int16_t>(x);
}

std::int32_t Entero32(long long x) {
    if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
        Desborde("Long");
    return static_cast<std::int32_t>(x);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
double Abs(double x) { return std::fabs(x); }
// NaN fails both comparisons and gives 0.
int Sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

double Val(std::string_view s) {
    // Blanks, tabs and line feeds are dropped wherever they stand.
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    std::size_t i = 0;
    if (t.size() >= 2 && t[0] == '&') {
        // Setting bit 0x20 lower-cases an ASCII letter, so "&H" and "&h" are read alike.
        char k = static_cast<char>(t[1] | 0x20);
        int base = k == 'h' ? 16 : k == 'o' ? 8 : 0;
        if (base) {
            i = 2;
            unsigned long long v = 0;
            int digitos = 0;
            for (; i < t.size(); ++i) {
                char c = t[i];
                int d = (c >= '0' && c <= '9') ? c - '0'
                      : (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') ? (c | 0x20) - 'a' + 10
                      : -1;
                if (d < 0 || d >= base) break;
                v = v * base + d;
                ++digitos;
                // Checking after each digit keeps v within 32 bits before the next multiplication,
                // so the accumulator cannot wrap however long the text is.
                if (v > 0xFFFFFFFFull) Desborde("Val");
            }
            if (digitos == 0) return 0;
            // The digit count includes leading zeros and decides the width: "&HFFFF" is -1, but
            // "&H0FFFF" has five digits and gives 65535.
            if (v <= 0xFFFF && (base == 16 ? digitos <= 4 : digitos <= 6)) return static_cast<std::int16_t>(v);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        }
    }
    std::string num;
    bool negativo = false;
    // The sign is taken off here because from_chars does not accept a leading "+"; it is applied
    // again on return.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    bool digitos = false, punto = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') { num += c; digitos = true; }
        else if (c == '.' && !punto) { num += c; punto = true; }
        else break;
    }
    if (!digitos) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
        bool hay = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') { exp += t[j++]; hay = true; }
        // The exponent is added only when it has digits, so "12e" and "12e+" read as 12. "D" has
        // already become "e", the form from_chars knows: "1D3" is 1000.
        if (hay) num += exp;
    }
    // from_chars: the same in every C locale the process may have set.
    double v = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        bool grande = false;
        auto e = num.find('e');
        if (e != std::string::npos) grande = num.size() > e + 1 && num[e + 1] != '-';
        if (grande) Desborde("Val");
        v = 0;
    }
    return negativo ? -v : v;
}

std::string Hex(long long x) {
    // Negatives pass through 32 bits first, so -1 prints as FFFFFFFF. The range check below runs
    // before v is used, so a truncated value is never printed.
    unsigned long long v = x < 0 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(x)) : static_cast<unsigned long long>(x);
    if (x < std::numeric_limits<std::int32_t>::min()) Desborde("Hex");
    const char* d = "0123456789ABCDEF";
    std::string r;
    // The loop body runs once even for zero, which gives "0". Digits come out lowest first, so
    // each is inserted at the front.
    do { r.insert(r.begin(), d[v % 16]); v /= 16; } while (v);
    return r;
}

std::string Oct(long long x) {
    unsigned long long v = x < 0 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(x)) : static_cast<unsigned long long>(x);
    if (x < std::numeric_limits<std::int32_t>::min()) Desborde("Oct");
    std::string r;
    do { r.insert(r.begin(), static_cast<char>('0' + v % 8)); v /= 8; } while (v);
    return r;
}

QuinceCifras CifrasDe(double x) {
    QuinceCifras c;
    if (x == 0) {
        c.digitos = "0";
        return c;
    }
    c.negativo = x < 0;
    char buf[64];
    // When the shortest text that reads back as x has no more than fifteen
    // digits, those are the digits rounding to fifteen gives (the double's
    // error is far below half a unit of the fifteenth digit): taking them
    // costs much less than rounding to a set precision. Subnormal numbers
    // carry fewer digits: they take the long way.
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    char digitos[32];
    std::size_t n = 0;
    // Splits the text in buf into digits and exponent. It captures r by reference and resets n and
    // the exponent, so it can run again after a second conversion.
    auto leer = [&] {
        n = 0;
        const char* p = buf + (c.negativo ? 1 : 0);
        for (; p < r.ptr && *p != 'e'; ++p) {
            if (*p != '.' && n < sizeof digitos) digitos[n++] = *p;
        }
        c.exponente = 0;
        // from_chars rejects "+", so the sign in "e+02" is skipped, while "-" is left for it to
        // read.
        if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+'), r.ptr, c.exponente);
    };
    leer();
    if (n > 15 || !std::isnormal(x)) {
        // Precision 14 means fourteen digits after the first, fifteen in all. Rounding can carry
        // into the exponent: 0.9999999999999999 goes from exponent -1 to 1.00000000000000e+00, so
        // both parts are read anew.
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
        leer();
    }
    while (n > 1 && digitos[n - 1] == '0') --n;
    c.digitos.assign(digitos, n);
    return c;
}

std::string NumeroATexto(double x, char separador) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
    // Also catches negative zero, which prints without a sign.
    if (x == 0) return "0";
    const auto c = CifrasDe(x);
    const auto& d = c.digitos;
    const int e = c.exponente;
    std::string s = c.negativo ? "-" : "";
    if (e >= 15 || e < -4) {
        s += d[0];
        if (d.size() > 1) {
            s += separador;
            s.append(d, 1);
        }
        s += e < 0 ? "E-" : "E+";
        int a = e < 0 ? -e : e;
        // Pads the exponent to at least two digits, as in "1E-05".
        if (a < 10) s += '0';
        s += std::to_string(a);
    } else if (e < 0) {
        s += '0';
        s += separador;
        // For 0.0015 the digits are "15" and e is -3, so two zeros go between the separator and
        // the digits.
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s += d;
    } else if (d.size() <= static_cast<std::size_t>(e) + 1) {
        s += d;
        // A whole number gets back the zeros CifrasDe dropped: 150 has digits "15" and e = 2, so
        // one zero is added.
        s.append(static_cast<std::size_t>(e) + 1 - d.size(), '0');
    } else {
        // The whole part takes e + 1 digits: 12.5 has digits "125" and e = 1, giving "12", then
        // "5" after the separator.
        s.append(d, 0, static_cast<std::size_t>(e) + 1);
        s += separador;
        s.append(d, static_cast<std::size_t>(e) + 1);
    }
    return s;
}

}  // namespace tervoxa
