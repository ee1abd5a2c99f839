// Random token soup: the parser refuses or accepts without crashing, and every
// accepted formula prints to texts that read back to the same formula.
#include <gtest/gtest.h>

#include <random>

#include "office/sheet/formula/fuente_falsa.hpp"
#include "runtime/error.hpp"

namespace tervoxa::formula {
namespace {

TEST(FormulaAleatoria, AceptaORechazaYLosTextosVuelven) {
    prueba::FuenteFalsa f;
    f.Pon("Hoja1", "A1", 1);
    f.Pon("Hoja 1", "B2", "x");
    f.Nombra("N", "=Hoja1!A1:A3");
    // Table T has the columns a and b, so the pieces T[a] and T[[#Totals],[b]] can find real data
    // when they are evaluated.
    f.Agrega(prueba::TablaFalsa{"T", "Hoja1", 1, 1, {"a", "b"}, 2, true});
    const char* piezas[] = {"A1", "$B$2", ":", "(", ")", ",", ";", "+", "-", "*", "/", "^", "&", "=", "<>", "%",
                            "SUM(", "IF(", "VLOOKUP(", "\"x\"", "1", "2.5", "'Hoja 1'!", "Hoja1!", "A:A", "1:1",
                            "{", "}", "#N/A", "T[a]", "T[[#Totals],[b]]", "[@a]", "N", " ", "TRUE", "SUMIF(",
                            "COUNTIF(", "\"<>\"", "MID(", "INDEX(", "SUMPRODUCT(", "ñ", "'", "[", "]", "!", "#", ".",
                            "E", "XFD1048576", "A1:XFD1048576", "A0", "R1C1", "RC"};
    // The seed is fixed and the draws use plain %, so a formula that fails comes up again at the
    // same step of the next run.
    std::mt19937 g(20261217);
    int aceptadas = 0;
    for (int i = 0; i < 60000; ++i) {
        std::string s = "=";
        int n = static_cast<int>(g() % 8) + 1;
        for (int k = 0; k < n; ++k) s += piezas[g() % std::size(piezas)];
        Formula fo;
        try {
            fo = Formula::Analiza(s);
        } catch (const ErrorDeEjecucion& e) {
            // A refusal must carry this number; an exception of another type would leave the test
            // body and fail it.
            ASSERT_EQ(e.Numero(), err::DefinidoPorAplicacion) << s;
            continue;
        }
        ++aceptadas;
        std::string a1 = fo.ImprimeA1();
        try {
            // The comparisons start from the printed a1 and not from s, because printing may
            // change an accepted text: 1.50 comes out as 1.5.
            ASSERT_EQ(Formula::Analiza(a1).ImprimeA1(), a1) << s;
            ASSERT_EQ(DesdeLocal(fo.ImprimeLocal()), a1) << s;
            ASSERT_EQ(DesdeR1C1(fo.ImprimeR1C1(3, 3), 3, 3), a1) << s;
        } catch (const ErrorDeEjecucion& e) {
            FAIL() << s << " -> " << a1 << ": " << e.what();
        }
        // The results are dropped. What counts is that the three calls return without throwing for
        // a formula placed in C3.
        Evalua(fo, f, "Hoja1", 3, 3);
        EvaluaMatriz(fo, f, "Hoja1", 3, 3);
        fo.Precedentes(f, "Hoja1", 3, 3);
    }
    // Without this floor the test would also pass if the parser refused nearly all of the 60000
    // texts.
    EXPECT_GT(aceptadas, 1000);
}

}  // namespace
}  // namespace tervoxa::formula
