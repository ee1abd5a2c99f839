#include "office/xml/contrasenas.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace xml = tervoxa::xml;

namespace {

// Reference values made apart from this code: the 32-bit keys and hashes by
// a separate script over the published tables, and the low word of "abc" as
// LibreOffice Calc writes a sheet protected with that password (password="cc1a").
TEST(Contrasenas, ClaveYVerificadorHeredados) {
    const struct {
        const char* contrasena;
        std::uint32_t clave;
    } casos[] = {{"846", 0x3F5CCF58}, {"pinzote", 0xD13BE9B8}, {"abc", 0x514ACC1A}, {"", 0}};
    for (const auto& c : casos) EXPECT_EQ(xml::ClaveHeredada(c.contrasena), c.clave) << c.contrasena;
    EXPECT_EQ(xml::VerificadorHeredado("abc"), 0xCC1A);
    EXPECT_EQ(xml::VerificadorHeredado(""), 0xCE4B);
    // Only the first 15 characters count.
    EXPECT_EQ(xml::ClaveHeredada("123456789012345"), xml::ClaveHeredada("123456789012345678"));
}

TEST(Contrasenas, HashIteradoConSalYVueltas) {
    std::string sal;
    for (int i = 0; i < 16; ++i) sal += static_cast<char>(i);
    EXPECT_EQ(xml::HashIterado("3F5CCF58", sal, 100000, "SHA-1"), "Oh5EYKeBbKxlNZ//vTUrA0aMgqo=");
    EXPECT_EQ(xml::HashIterado("pinzote", sal, 100000, "SHA-512"),
              "FHpXOL5lvorraFj8AAi/sKphje4B2fT7q/t5mPlEZvRTk6230hyGnud5STg92/XGDNaJJ9JW3A4iTaQzvlMYig==");
    EXPECT_EQ(xml::HashIterado("pinzote", sal, 1, "MD5"), std::nullopt);
    // A file asking for more rounds than any writer uses is not obeyed (it would hang the program).
    EXPECT_EQ(xml::HashIterado("pinzote", sal, xml::kVueltasMaximas + 1, "SHA-1"), std::nullopt);
    EXPECT_EQ(xml::DeBase64(xml::Base64("\x01\x02\x03\x04")), "\x01\x02\x03\x04");
}

}  // namespace
