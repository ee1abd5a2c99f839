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

// Ill-formed sequences that look complete are not read as code points either:
// their first byte stands for itself and reading goes on at the next byte.
TEST(Utf8, FormasMalFormadasSonBytesSueltos) {
    for (std::string s : {"\xC0\x80", "\xC1\xBF", "\xE0\x80\xAF", "\xF0\x8F\xBF\xBF",  // overlong
                          "\xED\xA0\x80", "\xED\xBF\xBF",                            // surrogates
                          "\xF4\x90\x80\x80", "\xF5\x80\x80\x80"}) {                 // beyond U+10FFFF
        auto p = utf8::Siguiente(s, 0);
        EXPECT_FALSE(p.valido) << s;
        EXPECT_EQ(p.largo, 1u) << s;
        EXPECT_EQ(p.cp, static_cast<unsigned char>(s[0])) << s;
    }
    for (std::string s : {"\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xF0\x90\x80\x80",
                          "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(utf8::Siguiente(s, 0).valido) << s;
    }
    // What UTF-8 cannot hold is written as U+FFFD.
    for (char32_t cp : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string s;
        utf8::Pon(s, cp);
        EXPECT_EQ(s, "\xEF\xBF\xBD");
    }
}

TEST(Utf8, Utf16LittleEndianDeIdaYVuelta) {
    const std::string texto = "Añ€\xF0\x9F\x98\x80";
    const std::string u16 = utf8::AUtf16LE(texto);
    EXPECT_EQ(u16, std::string("A\0\xF1\0\xAC\x20\x3D\xD8\x00\xDE", 10));
    EXPECT_EQ(utf8::DesdeUtf16LE(u16), texto);
    EXPECT_EQ(utf8::AUtf16LE("\xE9"), std::string("\xE9\0", 2));  // a lone byte: its Latin-1 reading
    // A surrogate without its pair is U+FFFD; an odd last byte is dropped.
    EXPECT_EQ(utf8::DesdeUtf16LE(std::string("\x3D\xD8" "A\0" "\x00\xDE" "B", 7)), "\xEF\xBF\xBD" "A\xEF\xBF\xBD");
}
