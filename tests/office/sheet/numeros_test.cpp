// Numbers between a cell's stored text and the double the model works with:
// the short paths must agree with the C library on every kind of number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {
namespace {

// Fifteen significant digits as printf rounds them, trailing zeros dropped,
// the exponent as "E+20" / "E-05".
std::string Referencia(double v) {
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s(buf);
    auto e = s.find('E');
    std::string mant = s.substr(0, e), exp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        std::string dig = exp.substr(2);
        while (dig.size() > 2 && dig[0] == '0') dig.erase(0, 1);
        exp = exp.substr(0, 2) + dig;
    }
    return mant + exp;
}

TEST(Numeros, TextOfANumberHasFifteenDigitsLikePrintf) {
    for (double v : {1.0, -1.0, 0.1, 0.5, 1.5, 100000.0, 1e14, 1e15, 123456789012345.0, 1234567890123456.0, 1e-4,
                     1.5e-5, 0.0001234, 1e20, -2.5e-300, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 4.94e-322, 2.2250738585072014e-308,
                     1.7976931348623157e308}) {
        EXPECT_EQ(NumeroATexto(v), Referencia(v)) << v;
    }
    EXPECT_EQ(NumeroATexto(0.0), "0");
    EXPECT_EQ(NumeroATexto(1e20), "1E+20");
    EXPECT_EQ(NumeroATexto(0.1 + 0.2), "0.3");
    std::mt19937_64 azar(5);
    for (int i = 0; i < 200000; ++i) {
        double v;
        switch (i % 4) {
        case 0: {
            std::uint64_t b = azar();
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v)) continue;
            break;
        }
        case 1: v = static_cast<double>(static_cast<std::int64_t>(azar() % 2000000) - 1000000) / 1024; break;
        case 2: v = static_cast<double>(azar() % 1000000000000000ull) / std::pow(10.0, static_cast<double>(azar() % 30)); break;
        default: v = static_cast<double>(azar() % 100000) * 0.1;
        }
        ASSERT_EQ(NumeroATexto(v), Referencia(v)) << v;
    }
}

TEST(Numeros, StoredTextReadsAsStrtodReadsIt) {
    for (const char* t : {"0", "-0", "12", "-3.25", "0.1", "1.", "123456789012345", "1234567890123456789",
                          "0.000000000000001", "9007199254740993", "1E-3", "2.5e+10", " 7", "+4", "abc", ""}) {
        double a = LeerNumero(t), b = std::strtod(t, nullptr);
        EXPECT_EQ(a, b) << t;
        EXPECT_EQ(std::signbit(a), std::signbit(b)) << t;
    }
    std::mt19937_64 azar(9);
    char buf[64];
    for (int i = 0; i < 200000; ++i) {
        if (i % 2) std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(azar() % 1000000000000000ull) / std::pow(10.0, static_cast<double>(azar() % 16)));
        else std::snprintf(buf, sizeof buf, "-%llu.%llu", static_cast<unsigned long long>(azar() % 100000), static_cast<unsigned long long>(azar() % 10000000000ull));
        ASSERT_EQ(LeerNumero(buf), std::strtod(buf, nullptr)) << buf;
    }
}

// Cell texts taken as they stand by Formula: every text judged canonical
// must be exactly what the round trip through a double prints, and what
// the model prints for ordinary numbers must be judged canonical.
TEST(Numeros, CanonicalTextIsWhatTheRoundTripPrints) {
    struct Caso {
        const char* texto;
        bool canonico;
    };
    for (auto [t, esperado] : {Caso{"0", true}, Caso{"-0", false}, Caso{"1.5", true}, Caso{"-1.5", true},
                               Caso{"1500", true}, Caso{"0.0001", true}, Caso{"0.00001", false}, Caso{"12.50", false},
                               Caso{"007", false}, Caso{".5", false}, Caso{"1.", false}, Caso{"1E+20", false},
                               Caso{"123456789012345", true}, Caso{"1234567890123456", false},
                               Caso{"0.123456789012345", true}, Caso{"0.1234567890123456", false}, Caso{"+1", false},
                               Caso{" 1", false}, Caso{"", false}, Caso{"0.0", false}}) {
        EXPECT_EQ(TextoCanonico(t), esperado) << t;
        if (esperado) {
            EXPECT_EQ(NumeroATexto(LeerNumero(t)), t);
        }
    }
    std::mt19937_64 azar(11);
    char buf[64];
    for (int i = 0; i < 200000; ++i) {
        // Random digit strings around the decimal point, with and without sign and zeros.
        std::string t = azar() % 4 ? "" : "-";
        int enteros = static_cast<int>(azar() % 17), decimales = static_cast<int>(azar() % 18);
        for (int k = 0; k < enteros; ++k) t += static_cast<char>('0' + (k == 0 && azar() % 3 ? 1 + azar() % 9 : azar() % 10));
        if (enteros == 0) t += '0';
        if (decimales) {
            t += '.';
            for (int k = 0; k < decimales; ++k) t += static_cast<char>('0' + (azar() % 3 ? azar() % 10 : 0));
        }
        if (TextoCanonico(t.c_str())) {
            ASSERT_EQ(NumeroATexto(LeerNumero(t.c_str())), t);
        }
        // And what the model itself writes for a number is taken as it stands.
        std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(azar() % 1000000000000ull) / std::pow(10.0, static_cast<double>(azar() % 12)));
        std::string propio = NumeroATexto(LeerNumero(buf));
        if (propio.find('E') == std::string::npos) {
            ASSERT_TRUE(TextoCanonico(propio.c_str())) << propio;
        }
    }
}

}  // namespace
}  // namespace tervoxa::hoja
