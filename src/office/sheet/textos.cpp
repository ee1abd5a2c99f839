#include "office/sheet/textos.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tervoxa::hoja {

std::string MayusculasSinCaso(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            r.push_back(static_cast<char>(c - 32));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            r.push_back(static_cast<char>(c));
            r.push_back(static_cast<char>(d));
            ++i;
        } else {
            r.push_back(static_cast<char>(c));
        }
    }
    return r;
}

bool IgualSinCaso(std::string_view a, std::string_view b) { return MayusculasSinCaso(a) == MayusculasSinCaso(b); }

// Decimal text as the files store numbers ("12", "-3.25", "0.1"): with at
// most 15 digits the integer of the digits and the power of ten are exact
// doubles, so one division or product gives the correctly rounded value.
// Other texts (exponents, long mantissas, blanks) go through from_chars.
double LeerNumero(const char* s) {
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
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitos;
            decimales += punto;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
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

std::string NumeroATexto(double v) {
    if (v == 0) return "0";
    char buf[64];
    // Fifteen significant digits, as the application shows a number. When
    // the shortest text that reads back as `v` has no more than fifteen
    // digits, those are the digits rounding to fifteen gives (the double's
    // error is far below half a unit of the fifteenth digit): lay them out
    // here, which costs much less than rounding to a set precision.
    // (Subnormal numbers carry fewer digits: they take the long way.)
    auto corta = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (corta.ec == std::errc() && std::isnormal(v)) {
        const char* p = buf;
        bool negativo = *p == '-';
        if (negativo) ++p;
        char digitos[20];
        int n = 0;
        for (; p < corta.ptr && *p != 'e'; ++p) {
            if (*p != '.' && n < 20) digitos[n++] = *p;
        }
        int exp = 0;
        if (p < corta.ptr) std::from_chars(p + 1 + (p[1] == '+'), corta.ptr, exp);
        if (n <= 15) {
            while (n > 1 && digitos[n - 1] == '0') --n;
            std::string s;
            if (negativo) s += '-';
            if (exp >= -4 && exp < 15) {
                if (exp < 0) {
                    s += "0.";
                    s.append(static_cast<std::size_t>(-exp - 1), '0');
                    s.append(digitos, static_cast<std::size_t>(n));
                } else if (n <= exp + 1) {
                    s.append(digitos, static_cast<std::size_t>(n));
                    s.append(static_cast<std::size_t>(exp + 1 - n), '0');
                } else {
                    s.append(digitos, static_cast<std::size_t>(exp + 1));
                    s += '.';
                    s.append(digitos + exp + 1, static_cast<std::size_t>(n - exp - 1));
                }
            } else {
                s += digitos[0];
                if (n > 1) {
                    s += '.';
                    s.append(digitos + 1, static_cast<std::size_t>(n - 1));
                }
                s += exp < 0 ? "E-" : "E+";
                int e = exp < 0 ? -exp : exp;
                if (e < 10) s += '0';
                s += std::to_string(e);
            }
            return s;
        }
    }
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (auto& ch : s) {
        if (ch == 'e') ch = 'E';
    }
    auto e = s.find('E');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string exp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        // "E+020" → "E+20"
        char signo = exp.size() > 1 ? exp[1] : '+';
        std::string dig = exp.substr(2);
        while (dig.size() > 2 && dig[0] == '0') dig.erase(0, 1);
        exp = std::string("E") + signo + dig;
    }
    return mant + exp;
}

std::optional<double> TextoANumero(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    std::string t(s);
    char* fin = nullptr;
    double v = std::strtod(t.c_str(), &fin);
    if (fin != t.c_str() + t.size()) return std::nullopt;
    if (std::isnan(v) || std::isinf(v)) return std::nullopt;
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
        if (!enteros) {
            while (*p == '0') ++p, ++ceros;
        }
        while (*p >= '0' && *p <= '9') ++p, ++cifras;
        if (p == f0 || p[-1] == '0') return false;
        if (!enteros && (ceros > 3 || cifras == 0)) return false;
    } else if (!enteros) {
        return p - t == 1;  // "0" (not "-0")
    }
    return *p == 0 && cifras <= 15;
}

std::string Num(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(std::llround(v)));
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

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
