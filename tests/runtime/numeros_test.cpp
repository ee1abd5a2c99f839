#include "runtime/numeros.hpp"
#include "runtime/error.hpp"

#include <gtest/gtest.h>

using namespace tervoxa;

TEST(Numeros, RedondeoMitadAlPar) {
    struct { double x; int dec; double esperado; } casos[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {-3.5, 0, -4}, {0.5, 0, 0}, {1.5, 0, 2},
        {62.5, 0, 62}, {87.5, 0, 88}, {98.5, 0, 98}, {10.5, 0, 10}, {11.5, 0, 12},
        {2.4999, 0, 2}, {2.5001, 0, 3},
        {1.25, 1, 1.2}, {1.35, 1, 1.4}, {184.25, 2, 184.25}, {7.0671, 1, 7.1},
    };
    for (auto& c : casos) EXPECT_DOUBLE_EQ(Round(c.x, c.dec), c.esperado) << c.x << " a " << c.dec;
}

TEST(Numeros, EnterosDe16Y32BitsDesbordan) {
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
    EXPECT_THROW(Entero32(1LL << 31), ErrorDeEjecucion);
}

TEST(Numeros, EnteroTruncadoYValorAbsoluto) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Abs(-4.5), 4.5);
    EXPECT_EQ(Sgn(-0.1), -1);
}

TEST(Numeros, ValLeeElNumeroDelPrincipio) {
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
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Oct(8), "10");
}
