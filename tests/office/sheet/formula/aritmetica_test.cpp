// The arithmetic shortcut must give exactly what the full engine gives, and
// must leave to the engine every formula it cannot take whole.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "office/sheet/formula/aritmetica.hpp"
#include "office/sheet/formula/fuente_falsa.hpp"

namespace tervoxa::formula {
namespace {

using prueba::FuenteFalsa;

// Runs one text through both the shortcut and the engine over the same cells. Those cells include
// an empty one, a logical, an error, text, a zero and a date, since each kind may be converted or
// refused differently.
class AritmeticaTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Pon("Hoja1", "A1", Variant(2.0));
        f.Pon("Hoja1", "A2", Variant(-3.5));
        // A3 stays empty.
        f.Pon("Hoja1", "A4", Variant(true));
        f.Pon("Hoja1", "A5", Variant::ValorError(codigo::Div0));
        f.Pon("Hoja1", "A6", Variant("texto"));
        f.Pon("Hoja1", "A7", Variant(0.0));
        f.Pon("Hoja1", "B2", Variant::Fecha(45000.5));
        // The last cell of the grid. XFE1 and A1048577, which the shortcut must refuse, lie one
        // step past it.
        f.Pon("Hoja1", "XFD1048576", Variant(7.0));
    }

    // An empty optional means the shortcut declined the text, which differs from taking it and
    // computing an error value. The text comes without its leading "=".
    std::optional<Variant> Atajo(const std::string& texto) {
        return EvaluaAritmetica(texto, [this](int fila, int col) { return NumeroDeCelda(f.Valor("Hoja1", fila, col)); });
    }
    Variant Motor(const std::string& texto) {
        return Evalua(Formula::Analiza("=" + texto), f, "Hoja1", 10, 3);
    }
    ::testing::AssertionResult ComoElMotor(const std::string& texto) {
        auto a = Atajo(texto);
        if (!a) return ::testing::AssertionFailure() << texto << ": el atajo no la tomó";
        Variant m = Motor(texto);
        // The types must agree first. Errors then compare by code and numbers by exact equality,
        // with no tolerance, so a difference in rounding fails. NaN needs its own case because it
        // never equals itself.
        bool igual = a->Tipo() == m.Tipo() &&
                     (m.EsError() ? a->Entero() == m.Entero()
                                  : (a->Real() == m.Real() || (std::isnan(a->Real()) && std::isnan(m.Real()))));
        if (igual) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << texto << ": atajo " << static_cast<int>(a->Tipo()) << "/" << a->Real()
                                             << "/" << a->Entero() << ", motor " << static_cast<int>(m.Tipo()) << "/"
                                             << m.Real() << "/" << m.Entero();
    }

    FuenteFalsa f;
};

TEST_F(AritmeticaTest, TakesPlainArithmeticAndAgreesWithTheEngine) {
    // ComoElMotor also fails when the shortcut declines, so each text here must be taken as well
    // as agree.
    for (const char* t : {"A1*2+1", "1+2*3", "(1+2)*3", "2^3^2", "-2^2", "-A1^2", "10%", "A1%%", "50%*A1", "--A1",
                          "+A1*1", "-(A1)", "A1/A7", "A7/0", "0^0", "0^-1", "A7^-A1", "(-8)^(1/3)", "A2/A1-A1*A2",
                          "$A$1+A$2*$A1", "a1+a2", "A3+1", "A3*A1", "A4+A4", "-A4", "A5+1", "1+A5",
                          "1E308*10", "1e3+.5", "1.5E-3*2", "3.", "B2+1", "XFD1048576*2", "((((A1))))+0",
                          "1/3", "0.1+0.2", "1"}) {
        EXPECT_TRUE(ComoElMotor(t));
    }
}

TEST_F(AritmeticaTest, LeavesEverythingElseToTheEngine) {
    // Being declined is the whole test; the engine is not asked. A lone reference is refused even
    // in parentheses or behind a plus, and so is a text cell: A5*A6 is left alone although A5
    // already holds an error.
    for (const char* t : {"A1",        "(A1)",      "+A1",       "-A6",      "SUM(A1:A2)", "A1:A2",     "Hoja1!A1",
                          "A1&\"x\"",  "A1=2",      "A1<>1",     "A1 + 1",   "A6*1",       "A1+A6",     "A5*A6",     "NOMBRE*2",
                          "A1B",       "A0+1",      "A01+1",     "XFE1+1",   "A1048577+1", "1E",        ".+1",
                          "1+",        "(1+2",      "1+2)",      "TRUE+1",   "#N/A+1",     "A1*{1,2}",  "",
                          "R1C1+1",    "A1.5",      "1..2",      "$$A1+1",   "A$$1+1"}) {
        EXPECT_FALSE(Atajo(t).has_value()) << t;
    }
    // Deep nesting gives up instead of recursing.
    EXPECT_FALSE(Atajo(std::string(200, '(') + "1" + std::string(200, ')') + "+1").has_value());
    // Signs nest as parentheses do, so a long run of them must be given up too.
    EXPECT_FALSE(Atajo(std::string(200, '-') + "1").has_value());
}

// Random expressions over the cells and a few literals: whatever the
// shortcut takes, it computes as the engine does.
TEST_F(AritmeticaTest, RandomExpressionsAgreeWithTheEngine) {
    // The fixed seed lets a failing expression be reproduced by running the same build again.
    std::mt19937 azar(20261217);
    const char* hojas[] = {"A1", "A2", "A3", "A4", "A5", "A7", "$A$1", "B2", "0", "1", "2.5", "1E2", "0.001"};
    const char* ops[] = {"+", "-", "*", "/", "^"};
    std::function<std::string(int)> genera = [&](int prof) -> std::string {
        int k = static_cast<int>(azar() % 10);
        // Leaves come up four times in ten, and always from depth 4 on, which bounds the
        // recursion.
        if (prof > 3 || k < 4) return hojas[azar() % std::size(hojas)];
        if (k == 4) return "-" + genera(prof + 1);
        if (k == 5) return genera(prof + 1) + "%";
        if (k == 6) return "(" + genera(prof + 1) + ")";
        // Operands are joined without parentheses, so precedence and associativity are exercised
        // as well as the operations.
        return genera(prof + 1) + ops[azar() % std::size(ops)] + genera(prof + 1);
    };
    int tomadas = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string t = genera(0);
        // Declining is allowed here: a leaf such as "A1" on its own is not taken.
        if (!Atajo(t)) continue;
        ++tomadas;
        ASSERT_TRUE(ComoElMotor(t));
    }
    // Without this floor the test would pass even if the shortcut declined everything.
    EXPECT_GT(tomadas, 1000);
}

}  // namespace
}  // namespace tervoxa::formula
