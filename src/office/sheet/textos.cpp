/*
 * Conversions between text and cell values: numbers, error codes, booleans and case-blind
 * comparison. Reading is lenient in LeerNumero, which yields a number for whatever it gets, and
 * strict in TextoANumero, which refuses text that isn't wholly a number. Error texts and codes
 * share one table in both directions.
 */
#include "office/sheet/textos.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tervoxa::hoja {

std::string MayusculasSinCaso(std::string_view s) { return UCase(s); }

bool IgualSinCaso(std::string_view a, std::string_view b) { return MayusculasSinCaso(a) == MayusculasSinCaso(b); }

// Decimal text as the files store numbers ("12", "-3.25", "0.1"): with at
// most 15 digits the integer of the digits and the power of ten are exact
// doubles, so one division or product gives the correctly rounded value.
// Other texts (exponents, long mantissas, blanks) go through from_chars.
double LeerNumero(const char* s) {
    // Reaches 1e15 because decimales never exceeds digitos, which the fast path limits to 15.
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                            1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = s;
    bool negativo = *p == '-';
    if (negativo) ++p;
    std::uint64_t m = 0;
    int digitos = 0, decimales = 0;
    bool punto = false;
    for (;; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            // May wrap around on long digit strings, which is harmless: past 15 digits `m` is not
            // used.
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitos;
            decimales += punto;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    // "-3.25" arrives with m = 325 and decimales = 2, giving 325 / 100, then the sign.
    if (*p == 0 && digitos > 0 && digitos <= 15) {
        double d = static_cast<double>(m);
        if (decimales) d /= kPotencias[decimales];
        return negativo ? -d : d;
    }
    double d = 0;
    std::size_t n = std::strlen(s);
    auto r = std::from_chars(s, s + n, d);
    if (r.ec != std::errc() || r.ptr != s + n) return std::strtod(s, nullptr);  // leading "+", blanks ...
    return d;
}

// Trims spaces only, then demands that strtod consume everything that remains. Overflow such as
// "1e999" gives infinity and is refused.
std::optional<double> TextoANumero(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    std::string t(s);
    char* fin = nullptr;
    double v = std::strtod(t.c_str(), &fin);
    if (fin != t.c_str() + t.size()) return std::nullopt;
    if (std::isnan(v) || std::isinf(v)) return std::nullopt;
    // Also stops a leading tab, which strtod would skip.
    for (char c : t) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E')) {
            return std::nullopt;  // hex, "inf", "nan" are text
        }
    }
    return v;
}

namespace {
const std::vector<std::pair<std::string_view, long>>& Errores() {
    static const std::vector<std::pair<std::string_view, long>> e = {
        {"#NULL!", 2000}, {"#DIV/0!", 2007}, {"#VALUE!", 2015}, {"#REF!", 2023},
        {"#NAME?", 2029}, {"#NUM!", 2036},   {"#N/A", 2042},
    };
    return e;
}
}  // namespace

// Matches exactly, case included; unknown text gets the code of #VALUE!, mirroring TextoDeError.
long CodigoDeError(std::string_view texto) {
    for (auto& [t, c] : Errores()) {
        if (t == texto) return c;
    }
    return 2015;
}

std::string TextoDeError(long codigo) {
    for (auto& [t, c] : Errores()) {
        if (c == codigo) return std::string(t);
    }
    return "#VALUE!";
}

// Tests for plain decimal notation without redundant zeros: "12" and "0.5" pass, "007", "1.50" and
// "-0" don't.
bool TextoCanonico(const char* t) {
    const char* p = t;
    if (*p == '-') ++p;
    int enteros = 0, ceros = 0, cifras = 0;
    if (*p == '0') {
        ++p;
        if (*p >= '0' && *p <= '9') return false;
    } else {
        while (*p >= '0' && *p <= '9') ++p, ++enteros;
        if (!enteros) return false;
    }
    cifras = enteros;
    if (*p == '.') {
        ++p;
        const char* f0 = p;
        // Zeros right after "0." aren't significant digits, so they are counted apart: "0.00012"
        // has three and passes, "0.00001" has four and fails.
        if (!enteros) {
            while (*p == '0') ++p, ++ceros;
        }
        while (*p >= '0' && *p <= '9') ++p, ++cifras;
        if (p == f0 || p[-1] == '0') return false;
        if (!enteros && (ceros > 3 || cifras == 0)) return false;
    } else if (!enteros) {
        return p - t == 1;  // "0" (not "-0")
    }
    // The limit covers integer and fraction digits together.
    return *p == 0 && cifras <= 15;
}

// Hides rounding noise: 2.9999999999 prints as "3". The 1e15 bound keeps llround within range.
std::string Num(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(std::llround(v)));
    return NumeroATexto(v);
}

// Dates come out as their underlying number, not as a calendar date.
std::string TextoDeValor(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::Empty: return "";
    case TipoVariant::String: return v.Texto();
    case TipoVariant::Boolean: return v.Booleano() ? "VERDADERO" : "FALSO";
    case TipoVariant::Error: return TextoDeError(static_cast<long>(v.Entero()));
    case TipoVariant::Double:
    case TipoVariant::Date: return NumeroATexto(v.Real());
    default: return std::to_string(v.Entero());
    }
}

}  // namespace tervoxa::hoja
