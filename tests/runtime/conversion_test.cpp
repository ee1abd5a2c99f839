/*
 * Exercises the conversions between Variant values, text, numbers and dates, and the comparisons
 * that rest on them, by running tables of inputs against written-out results. Where separators,
 * date order or the clock matter, a regional setting is passed as an argument, often the Mexican
 * and the Spanish one for the same input. CStr without that argument follows a process-wide
 * setting, which one test replaces and puts back. Dates travel as serials, whole days plus a
 * fraction of a day. Failing conversions are told apart by the error number that NumeroDeError
 * returns for the callable it is given.
 */
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "runtime/fechas.hpp"

#include <gtest/gtest.h>

#include "support/errores.hpp"

using namespace tervoxa;

namespace {
using soporte::NumeroDeError;
const Regional kMX = Regional::EsMX();
const Regional kES = Regional::EsES();
}  // namespace

TEST(Regional, NombresDeTervoxaLocale) {
    EXPECT_EQ(Regional::DesdeNombre("es-MX")->separadorDecimal, '.');
    // The lookup accepts an underscore and an encoding suffix, and further down stray blanks and
    // any letter case, so system locale names can be passed as they are.
    EXPECT_EQ(Regional::DesdeNombre("es_ES.UTF-8")->separadorDecimal, ',');
    EXPECT_FALSE(Regional::DesdeNombre("es-ES")->reloj12);
    EXPECT_EQ(Regional::DesdeNombre(" EN-us ")->orden, OrdenFecha::MesDiaAnio);
    EXPECT_FALSE(Regional::DesdeNombre("xx-YY").has_value());
    // The current setting outlives this test, so it is saved and restored. The check in between is
    // an EXPECT, which lets the restoring line run even when the texts differ.
    Regional previo = RegionalActual();
    EstableceRegional(kES);
    EXPECT_EQ(CStr(2.5), "2,5");
    EstableceRegional(previo);
}

TEST(Conversion, CStrDeNumerosYFechas) {
    // A serial adds days and a fraction: 41584 for the date plus 36933 / 86400, about 0.42747, for
    // 10:15:33.
    double fechaHora = DateSerial(2013, 11, 6) + TimeSerial(10, 15, 33);
    double tarde = DateSerial(2013, 11, 6) + TimeSerial(22, 5, 3);
    // Numbers carry at most 15 significant digits, so 0.1 + 0.2 reads 0.3, and they get no
    // thousands separators. A date at exactly midnight shows no time, and a serial with day part 0
    // shows no date. Booleans read the same in both regions.
    struct { Variant v; const char* mx; const char* es; } casos[] = {
        {Variant(2.5), "2.5", "2,5"},
        {Variant(-0.25), "-0.25", "-0,25"},
        {Variant(1234567.0), "1234567", "1234567"},
        {Variant(7.1), "7.1", "7,1"},
        {Variant(0.1 + 0.2), "0.3", "0,3"},
        {Variant(1.0 / 3), "0.333333333333333", "0,333333333333333"},
        {Variant(1e15), "1E+15", "1E+15"},
        {Variant(0.00001), "1E-05", "1E-05"},
        {Variant(42), "42", "42"},
        {Variant::Entero16(-7), "-7", "-7"},
        {Variant(true), "True", "True"},
        {Variant(), "", ""},
        {Variant("texto"), "texto", "texto"},
        {Variant::Fecha(fechaHora), "06/11/2013 10:15:33 a.m.", "06/11/2013 10:15:33"},
        {Variant::Fecha(tarde), "06/11/2013 10:05:03 p.m.", "06/11/2013 22:05:03"},
        {Variant::Fecha(DateSerial(2013, 11, 6)), "06/11/2013", "06/11/2013"},
        {Variant::Fecha(TimeSerial(0, 30, 0)), "12:30:00 a.m.", "00:30:00"},
        {Variant::Fecha(TimeSerial(12, 0, 0)), "12:00:00 p.m.", "12:00:00"},
    };
    for (auto& c : casos) {
        EXPECT_EQ(CStr(c.v, kMX), c.mx);
        EXPECT_EQ(CStr(c.v, kES), c.es);
    }
    // A number that is not negative keeps a leading blank where the minus sign would stand.
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-2.5), "-2.5");
    EXPECT_EQ(CStr(Variant::Fecha(fechaHora), Regional::EnUS()), "11/6/2013 10:15:33 AM");
    // Null raises error 94, while Empty in the table above converts to an empty text.
    EXPECT_EQ(NumeroDeError([] { CStr(Variant::Nulo()); }), 94);
}

TEST(Conversion, IdentificadorDeCorrida) {
    // The run identifier is built from the general date text.
    auto identificador = [](double fecha, const Regional& r) {
        // Upper case comes first because the markers removed below are written "A.M." and "P.M.".
        // With kMX, "06/11/2013 10:15:30 a.m." plus "01" ends as 0611201310153001, the same digits
        // that the 24-hour Spanish text gives.
        std::string t = UCase(CStr(Variant::Fecha(fecha), r) + "01");
        for (const char* quitar : {"/", ":", "A.M.", "P.M.", " "}) t = Replace(t, quitar, "");
        return Mid(t, 1, 4) + "-" + Mid(t, 5, 4) + "-" + Mid(t, 9, 4) + "-" + Mid(t, 13, 4);
    };
    double f = DateSerial(2013, 11, 6) + TimeSerial(10, 15, 30);
    EXPECT_EQ(identificador(f, kMX), "0611-2013-1015-3001");
    EXPECT_EQ(identificador(f, kES), "0611-2013-1015-3001");
    // At midnight the text has no time, so only 0611201301 is left to cut: the third piece is "01"
    // and the fourth is empty, which leaves a trailing hyphen.
    EXPECT_EQ(identificador(DateSerial(2013, 11, 6), kMX), "0611-2013-01-");
}

TEST(Conversion, TextoANumeroSegunLaRegion) {
    // The separator that is not the decimal one counts as grouping and is dropped, so "2,5" is 25
    // in Mexico and 2.5 in Spain. "1,234.5" fails in Spain, where the grouping point would follow
    // the decimal comma. An empty optional means the text is no number, which differs from zero.
    struct { const char* s; std::optional<double> mx; std::optional<double> es; } casos[] = {
        {"2.5", 2.5, 25},  {"2,5", 25, 2.5},  {" -3 ", -3, -3}, {"1,234.5", 1234.5, std::nullopt},
        {"1e3", 1000, 1000}, {"abc", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"&HFF", 255, 255}, {"12abc", std::nullopt, std::nullopt}, {"-", std::nullopt, std::nullopt},
    };
    for (auto& c : casos) {
        EXPECT_EQ(NumeroDeTexto(c.s, kMX), c.mx) << c.s;
        EXPECT_EQ(NumeroDeTexto(c.s, kES), c.es) << c.s;
    }
}

TEST(Conversion, CIntCLngCDblCBool) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(CInt(Variant("2.5"), kMX), 2);
    EXPECT_EQ(CInt(Variant(3.5)), 4);
    EXPECT_EQ(CInt(Variant()), 0);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(CLng(Variant("  100000 "), kMX), 100000);
    EXPECT_DOUBLE_EQ(CDbl(Variant("7,5"), kES), 7.5);
    EXPECT_TRUE(CBool(Variant("True")));
    EXPECT_FALSE(CBool(Variant(0.0)));
    EXPECT_TRUE(CBool(Variant("-1")));

    // Error 6 is overflow, 13 a type mismatch and 94 a use of Null. The text "40000" gives 6 and
    // not 13: it is read as a number first and only then found too large for 16 bits.
    struct { std::function<void()> f; long numero; } errores[] = {
        {[] { CInt(Variant(40000)); }, 6},
        {[] { CInt(Variant("40000")); }, 6},
        {[] { CInt(Variant("abc")); }, 13},
        {[] { CDbl(Variant::Nulo()); }, 94},
        {[] { CLng(Variant::Nulo()); }, 94},
        {[] { CDbl(Variant::ValorError(2042)); }, 13},
        {[] { CBool(Variant("quizá")); }, 13},
        {[] { CDate(Variant("no es fecha")); }, 13},
    };
    for (auto& e : errores) EXPECT_EQ(NumeroDeError(e.f), e.numero);
}

TEST(Conversion, TextoAFecha) {
    double esperado = DateSerial(2013, 11, 6) + TimeSerial(22, 15, 33);
    // These spellings all mean the same instant: one- or two-digit days, year first, a two-digit
    // year, and the afternoon marker with or without a blank inside.
    for (const char* s : {"06/11/2013 10:15:33 p.m.", "6/11/2013 10:15:33 PM", "2013-11-06 22:15:33",
                          "06/11/2013 10:15:33 p. m.", "06-11-13 22:15:33"}) {
        auto f = FechaDeTexto(s, kMX);
        // ASSERT ends the test here, since the next line dereferences the optional.
        ASSERT_TRUE(f.has_value()) << s;
        EXPECT_NEAR(*f, esperado, 1e-9) << s;
    }
    EXPECT_NEAR(*FechaDeTexto("11/6/2013 10:15:33 PM", Regional::EnUS()), esperado, 1e-9);
    // Twelve in the morning is hour 0, so a time without a date gives serial 0.
    EXPECT_NEAR(*FechaDeTexto("12:00:00 a.m.", kMX), 0, 1e-12);
    EXPECT_NEAR(*FechaDeTexto("06:30", kES), TimeSerial(6, 30, 0), 1e-12);
    // Blanks around the separators, as a long-form date leaves them once its
    // names are taken out.
    EXPECT_NEAR(*FechaDeTexto(" 6 - 11 - 2013", kMX), DateSerial(2013, 11, 6), 1e-12);
    EXPECT_NEAR(*FechaDeTexto("6 /11/ 2013 10:15", kMX), DateSerial(2013, 11, 6) + TimeSerial(10, 15, 0), 1e-12);
    // Unlike DateSerial, reading text does not roll 31 February over into March. Also refused are
    // hour 13 with an afternoon marker, a date without a year, trailing text, two different
    // separators, and blanks as the only separator.
    for (const char* s : {"31/02/2013", "13:00 p.m.", "25:00", "hola", "06/11", "06/11/2013 x", "6 - 11 / 2013", "6 11 2013"})
        EXPECT_FALSE(FechaDeTexto(s, kMX).has_value()) << s;
    EXPECT_TRUE(IsDate(Variant("06/11/2013")));
    // A plain number is not a date here, even though it could serve as a serial.
    EXPECT_FALSE(IsDate(Variant(5)));
}

TEST(Conversion, EsNumerico) {
    // Empty counts as numeric but an empty text does not. "1e999" does too, though it exceeds the
    // range of a double, and a date does not, although it is stored as a number.
    struct { Variant v; bool esperado; } casos[] = {
        {Variant(), true}, {Variant(1), true}, {Variant(true), true}, {Variant("1.5"), true},
        {Variant(" 7 "), true}, {Variant("1e999"), true}, {Variant("x"), false}, {Variant(""), false},
        {Variant::Nulo(), false}, {Variant::Fecha(1), false}, {Variant::ValorError(7), false},
    };
    // CStr raises an error on Null, so the failure label uses a text in its place.
    for (auto& c : casos) EXPECT_EQ(IsNumeric(c.v, kMX), c.esperado) << CStr(c.v.EsNulo() ? Variant("Null") : c.v);
}

TEST(Conversion, ComparacionesComoElLenguaje) {
    // The result is the sign of the order, or no value when either side is Null. Empty adapts to
    // the other side, equalling both "" and 0. Binary order puts "G" before "g", and the date row
    // reads its text day first under kMX to reach 41584.
    struct { Variant a; Variant b; Comparacion m; std::optional<int> esperado; } casos[] = {
        {Variant(2), Variant(2.0), Comparacion::Binaria, 0},
        {Variant(10), Variant(9.5), Comparacion::Binaria, 1},
        {Variant("10"), Variant("9"), Comparacion::Binaria, -1},  // texts compare as texts
        {Variant("10"), Variant(9), Comparacion::Binaria, 1},     // text and number as numbers
        {Variant(), Variant(""), Comparacion::Binaria, 0},
        {Variant(), Variant(0), Comparacion::Binaria, 0},
        {Variant(), Variant(), Comparacion::Binaria, 0},
        {Variant(), Variant("a"), Comparacion::Binaria, -1},
        {Variant("Guacamole"), Variant("guacamole"), Comparacion::Binaria, -1},
        {Variant("Guacamole"), Variant("guacamole"), Comparacion::Texto, 0},
        {Variant("Título"), Variant("TÍTULO"), Comparacion::Texto, 0},
        {Variant(true), Variant(-1), Comparacion::Binaria, 0},
        {Variant::Fecha(41584), Variant("06/11/2013"), Comparacion::Binaria, 0},
        {Variant::Nulo(), Variant(1), Comparacion::Binaria, std::nullopt},
        {Variant::Nulo(), Variant::Nulo(), Comparacion::Binaria, std::nullopt},
    };
    for (auto& c : casos) EXPECT_EQ(Compara(c.a, c.b, c.m, kMX), c.esperado) << CStr(c.a.EsNulo() ? Variant("Null") : c.a) << " / " << CStr(c.b.EsNulo() ? Variant("Null") : c.b);

    // With Null on a side, Igual and Distinto both answer false, so neither can be replaced by the
    // negation of the other.
    EXPECT_FALSE(Igual(Variant::Nulo(), Variant::Nulo()));
    EXPECT_FALSE(Distinto(Variant::Nulo(), Variant(1)));
    EXPECT_TRUE(Distinto(Variant("a"), Variant("b")));
    EXPECT_TRUE(MenorIgual(Variant(1), Variant(1)));
    EXPECT_TRUE(Mayor(Variant("b"), Variant("a")));
    // A text that is no number cannot be compared with a number; it raises the mismatch error and
    // does not fall back to text order.
    EXPECT_EQ(NumeroDeError([] { Compara(Variant("abc"), Variant(1)); }), 13);
    EXPECT_EQ(NumeroDeError([] { Compara(Variant::ValorError(2042), Variant(1)); }), 13);
}
