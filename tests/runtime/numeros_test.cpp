/*
 * Covers the numeric base of the runtime: rounding, checked narrowing to 16 and 32 bits, reading a
 * number from the start of a text, and writing one with 15 significant digits. Overflow surfaces
 * as ErrorDeEjecucion, never as a wrapped value.
 */
#include "runtime/numeros.hpp"
#include "runtime/error.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace tervoxa;

TEST(Numeros, RedondeoMitadAlPar) {
    // Exact halves go to the even digit, also after the decimal point: 1.25 to one decimal is 1.2,
    // and 62.5 is 62.
    struct { double x; int dec; double esperado; } casos[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {0.5, 0, 0}, {1.5, 0, 2},
        {62.5, 0, 62}, {87.5, 0, 88}, {98.5, 0, 98}, {10.5, 0, 10}, {11.5, 0, 12},
        {2.4999, 0, 2}, {2.5001, 0, 3},
        {1.25, 1, 1.2}, {1.35, 1, 1.4}, {184.25, 2, 184.25}, {7.0671, 1, 7.1},
    };
    for (auto& c : casos) EXPECT_DOUBLE_EQ(Round(c.x, c.dec), c.esperado) << c.x << " a " << c.dec;
}

TEST(Numeros, EnterosDe16Y32BitsDesbordan) {
    // The range is checked after rounding: 32767.5 becomes 32768 and overflows, while -32768.5
    // goes to the even -32768 and fits. Rows marked as overflowing do not use `esperado`.
    struct { double x; int esperado; bool desborda; } casos16[] = {
        {2.5, 2, false}, {3.5, 4, false}, {-0.5, 0, false}, {32767.4, 32767, false},
        {32767.5, 0, true}, {-32768.5, -32768, false}, {-32768.6, 0, true}, {40000, 0, true},
    };
    for (auto& c : casos16) {
        if (c.desborda) {
            try {
                CIntDe(c.x);
                ADD_FAILURE() << c.x << " debió desbordar";
            } catch (const ErrorDeEjecucion& e) {
                EXPECT_EQ(e.Numero(), 6);
            }
        } else {
            EXPECT_EQ(CIntDe(c.x), c.esperado) << c.x;
        }
    }
    EXPECT_EQ(CLngDe(2147483647.0), 2147483647);
    EXPECT_EQ(CLngDe(-2.5), -2);
    EXPECT_THROW(CLngDe(2147483647.5), ErrorDeEjecucion);
    // 16-bit arithmetic: 300 * 100 fits, 400 * 100 does not.
    EXPECT_EQ(Entero16(300 * 100), 30000);
    EXPECT_THROW(Entero16(400 * 100), ErrorDeEjecucion);
    // The operand is 64 bits wide so that the shift yields 2147483648, one above the 32-bit
    // maximum.
    EXPECT_THROW(Entero32(1LL << 31), ErrorDeEjecucion);
}

TEST(Numeros, EnteroTruncadoYValorAbsoluto) {
    // Int goes down to the lower integer, Fix towards zero; they differ only for negative
    // fractions.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Abs(-4.5), 4.5);
    EXPECT_EQ(Sgn(-0.1), -1);
}

TEST(Numeros, ValLeeElNumeroDelPrincipio) {
    // Blanks between digits are skipped, and reading stops at the first character that cannot
    // continue the number, so "3,75" is 3 and "1e" is 1. Hexadecimal that fits 16 bits is signed
    // at that width: &HFFFF is -1, while &H10000 is 65536.
    struct { const char* s; double esperado; } casos[] = {
        {"123abc", 123}, {"  1 2 3", 123}, {"3.75 kg", 3.75}, {"3,75", 3}, {"-4.5", -4.5},
        {"+7", 7}, {"abc", 0}, {"", 0}, {".5", 0.5}, {"1.2.3", 1.2}, {"1e3", 1000},
        {"2D2", 200}, {"1e", 1}, {"&HFF", 255}, {"&hff", 255}, {"&HFFFF", -1},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15}, {"&H", 0}, {"\t\n42", 42},
        {"1G", 1}, {"0A", 0},
    };
    for (auto& c : casos) EXPECT_DOUBLE_EQ(Val(c.s), c.esperado) << '"' << c.s << '"';
}

TEST(Numeros, Hexadecimal) {
    EXPECT_EQ(Hex(12611584), "C07000");
    EXPECT_EQ(Hex(0), "0");
    // Negative numbers are written as their 32-bit two's complement.
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Oct(8), "10");
}

TEST(Numeros, TextoConQuinceCifrasComoLaHojaDeCalculo) {
    // Digits are rounded before the form is chosen: plain notation runs from 0.0001 to just under
    // 1E+15. Negative zero loses its sign.
    struct {
        double x;
        const char* texto;
    } casos[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {1500.0, "1500"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},        // rounding carries into the exponent form
        {9.999999999999999e-5, "0.0001"},    // ... and out of it
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e20, "1E+20"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {4.94e-322, "4.94065645841247E-322"},  // subnormal
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (auto& c : casos) EXPECT_EQ(NumeroATexto(c.x), c.texto) << c.texto;
    EXPECT_EQ(NumeroATexto(-1234.5, ','), "-1234,5");
    EXPECT_EQ(NumeroATexto(2.5e-9, ','), "2,5E-09");
    // Trailing zeros are dropped, and the exponent is that of the first digit: 1.5 times ten to
    // the -3.
    auto c = CifrasDe(-0.00150);
    EXPECT_EQ(c.digitos, "15");
    EXPECT_EQ(c.exponente, -3);
    EXPECT_TRUE(c.negativo);
}
