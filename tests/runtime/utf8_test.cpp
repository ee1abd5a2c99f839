#include "runtime/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tervoxa;

TEST(Utf8, ReadsEachCodePointWithItsLength) {
    struct Caso {
        std::string texto;
        char32_t cp;
        std::size_t largo;
        bool valido;
    } casos[] = {
        {"A", U'A', 1, true},
        {"ñ", U'ñ', 2, true},
        {"€", U'€', 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\x80", 0x80, 1, false},          // stray continuation byte
        {"\xC3", 0xC3, 1, false},          // sequence cut at the end
        {"\xE2\x82" "A", 0xE2, 1, false},  // broken by a plain byte
        {"\xFF", 0xFF, 1, false},
    };
    for (const auto& c : casos) {
        auto p = utf8::Siguiente(c.texto, 0);
        EXPECT_EQ(p.cp, c.cp) << c.texto;
        EXPECT_EQ(p.largo, c.largo) << c.texto;
        EXPECT_EQ(p.valido, c.valido) << c.texto;
    }
}

TEST(Utf8, WritingThenReadingGivesTheSameCodePoints) {
    for (char32_t cp : {U'\0', U'z', char32_t{0x7F}, char32_t{0x80}, U'ñ', char32_t{0x7FF}, char32_t{0x800},
                        U'€', char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string s;
        utf8::Pon(s, cp);
        auto p = utf8::Siguiente(s, 0);
        EXPECT_TRUE(p.valido) << static_cast<unsigned long>(cp);
        EXPECT_EQ(p.cp, cp);
        EXPECT_EQ(p.largo, s.size());
    }
}
