/*
 * Checks the string functions on UTF-8 text against expected results. Positions count characters
 * from 1, while Chr, Asc and the numeric form of String work in Windows-1252 codes. Arguments such
 * as a zero start or a negative length raise error 5, but a start or length past the end of the
 * text is accepted. The tests share no state and can run in any order.
 */
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

#include <gtest/gtest.h>

#include "support/errores.hpp"

using namespace tervoxa;

namespace {
using soporte::NumeroDeError;
}  // namespace

TEST(Cadenas, MayusculasYMinusculasConservanAcentos) {
    // × and ÷ sit among the accented letters in Latin-1 and ß has no one-character capital there,
    // so all three stay as they are; ÿ maps to Ÿ, which lies outside Latin-1.
    struct { const char* texto; const char* mayus; const char* minus; } casos[] = {
        {"ñandú", "ÑANDÚ", "ñandú"},
        {"Acción Ágil", "ACCIÓN ÁGIL", "acción ágil"},
        {"pingüino ÿ", "PINGÜINO Ÿ", "pingüino ÿ"},
        {"Çà×÷ß", "ÇÀ×÷ß", "çà×÷ß"},
        {"a.m. 10", "A.M. 10", "a.m. 10"},
        {"œ š ž", "Œ Š Ž", "œ š ž"},
        {"", "", ""},
    };
    for (auto& c : casos) {
        EXPECT_EQ(UCase(c.texto), c.mayus) << c.texto;
        EXPECT_EQ(LCase(c.texto), c.minus) << c.texto;
    }
}

TEST(Cadenas, PosicionesCuentanCaracteresNoBytes) {
    const std::string t = "Índice de Años";
    EXPECT_EQ(Len(t), 14);
    // The literal is split because \xFFb would be read as one hexadecimal escape.
    EXPECT_EQ(Len("a\xFF" "b"), 3);  // a malformed byte counts once
    EXPECT_EQ(Left(t, 6), "Índice");
    EXPECT_EQ(Right(t, 4), "Años");
    EXPECT_EQ(Mid(t, 11), "Años");
    EXPECT_EQ(Mid(t, 11, 2), "Añ");
    EXPECT_EQ(Mid(t, 20), "");
    EXPECT_EQ(Mid(t, 13, 50), "os");
    EXPECT_EQ(Left(t, 99), t);

    // The result counts from the start of the text, not from `inicio`: searching abcabc from 2
    // finds the second abc at 4. An empty search string returns `inicio` itself, except in an
    // empty text, which gives 0.
    struct { long inicio; const char* s; const char* b; Comparacion m; long esperado; } casos[] = {
        {1, "Índice de Años", "Años", Comparacion::Binaria, 11},
        {1, "Índice de Años", "AÑOS", Comparacion::Binaria, 0},
        {1, "Índice de Años", "AÑOS", Comparacion::Texto, 11},
        {1, "Índice de Años", "índice", Comparacion::Texto, 1},
        {2, "abcabc", "abc", Comparacion::Binaria, 4},
        {5, "abcabc", "abc", Comparacion::Binaria, 0},
        {3, "abc", "", Comparacion::Binaria, 3},
        {1, "", "", Comparacion::Binaria, 0},
        {7, "abc", "a", Comparacion::Binaria, 0},
    };
    for (auto& c : casos)
        EXPECT_EQ(InStr(c.inicio, c.s, c.b, c.m), c.esperado) << c.s << " / " << c.b << " desde " << c.inicio;
    EXPECT_EQ(InStr("Microsoft Graph", "Graph"), 11);

    EXPECT_EQ(InStrRev("ñaña", "ña"), 3);
    // The whole match must end at or before the start position: the abc at 4 ends at 6, past 5, so
    // the one at 1 is found.
    EXPECT_EQ(InStrRev("abcabc", "abc", 5), 1);
    EXPECT_EQ(InStrRev("abcabc", "ABC", -1, Comparacion::Texto), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);
}

TEST(Cadenas, ArgumentosNoValidosDanError5) {
    EXPECT_EQ(NumeroDeError([] { Mid("abc", 0); }), 5);
    EXPECT_EQ(NumeroDeError([] { Mid("abc", 1, -1); }), 5);
    EXPECT_EQ(NumeroDeError([] { Left("abc", -1); }), 5);
    EXPECT_EQ(NumeroDeError([] { InStr(0, "abc", "a"); }), 5);
    EXPECT_EQ(NumeroDeError([] { Chr(256); }), 5);
    EXPECT_EQ(NumeroDeError([] { Asc(""); }), 5);
    EXPECT_EQ(NumeroDeError([] { Space(-1); }), 5);
}

TEST(Cadenas, RecortesSoloQuitanBlancos) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Cadenas, ReemplazoComoElLenguaje) {
    EXPECT_EQ(Replace("=+SUMA(A1)", "=+", "="), "=SUMA(A1)");
    EXPECT_EQ(Replace("$A$1+$B$2", "$", ""), "A1+B2");
    EXPECT_EQ(Replace("Año año AÑO", "año", "x", 1, -1, Comparacion::Texto), "x x x");
    // The fifth argument limits the replacements, counted from the left; the -1 above means no
    // limit.
    EXPECT_EQ(Replace("aaaa", "a", "b", 1, 2), "bbaa");
    EXPECT_EQ(Replace("abcabc", "a", "x", 3), "cxbc");  // the result starts at `inicio`
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Cadenas, CodigosDeWindows1252) {
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0xF1), "ñ");
    EXPECT_EQ(Chr(0x80), "€");
    EXPECT_EQ(Asc("ñandú"), 0xF1);
    EXPECT_EQ(Asc("€"), 0x80);
    EXPECT_EQ(Asc("日"), '?');
    // Asc gives the code page byte, 0x80, where AscW gives the Unicode code point, U+20AC.
    EXPECT_EQ(AscW("€"), U'€');
    EXPECT_EQ(String(3, "ñx"), "ñññ");
    EXPECT_EQ(String(2, 0xC1), "ÁÁ");
    EXPECT_EQ(Space(3), "   ");
}

TEST(Cadenas, CompararYPartir) {
    EXPECT_EQ(StrComp("a", "B"), 1);  // binary: lower case after upper case
    EXPECT_EQ(StrComp("a", "B", Comparacion::Texto), -1);
    EXPECT_EQ(StrComp("ÁRBOL", "árbol", Comparacion::Texto), 0);
    EXPECT_EQ(StrComp("x", "x"), 0);

    EXPECT_EQ(Split("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Split("uno dos"), (std::vector<std::string>{"uno", "dos"}));
    EXPECT_TRUE(Split("", ";").empty());
    // The limit counts pieces, so the second and last one keeps its delimiter: b;c.
    EXPECT_EQ(Split("a;b;c", ";", 2), (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(Split("aXbxc", "x", -1, Comparacion::Texto), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Join({"0611", "2013", "1015", "3001"}, "-"), "0611-2013-1015-3001");
    EXPECT_EQ(Join({}, "-"), "");
    EXPECT_EQ(StrReverse("añb"), "bña");
    EXPECT_EQ(EscapaXml("<Ana & \"Luis\"> ñ"), "&lt;Ana &amp; &quot;Luis&quot;&gt; ñ");
}
