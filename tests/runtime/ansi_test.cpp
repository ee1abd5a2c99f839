/*
 * Pins the conversion between UTF-8 and Windows-1252 in both directions, including input that has
 * no exact counterpart.
 */
#include "runtime/ansi.hpp"

#include <gtest/gtest.h>

TEST(Ansi, RoundTripsSpanishAndWindowsOnlyCharacters) {
    struct Caso { const char* utf8; const char* ansi; } casos[] = {
        {"Cerró", "Cerr\xF3"},
        {"ÁÉÍÓÚÑñü¿¡", "\xC1\xC9\xCD\xD3\xDA\xD1\xF1\xFC\xBF\xA1"},
        {"€ “x” –", "\x80 \x93x\x94 \x96"},
        {"", ""},
    };
    for (auto& c : casos) {
        EXPECT_EQ(tervoxa::AAnsi(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(tervoxa::DesdeAnsi(c.ansi), c.utf8) << c.utf8;
    }
}

TEST(Ansi, UnmappableAndMalformedInput) {
    EXPECT_EQ(tervoxa::AAnsi("a\xE2\x82"), "a\xE2\x82");   // truncated sequence kept byte by byte
    // One question mark stands for each character, so these six UTF-8 bytes give two marks.
    EXPECT_EQ(tervoxa::AAnsi("日本"), "??");               // not in the code page
}
