// Evaluation against an in-memory workbook.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <ctime>
#include <thread>

#include "office/sheet/formula/fuente_falsa.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/plazo.hpp"

namespace tervoxa::formula {
namespace {

using prueba::FuenteFalsa;
using prueba::TablaFalsa;

Variant E(long c) { return Variant::ValorError(c); }

std::string Describe(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::Empty: return "Empty";
    case TipoVariant::Double: return "Double " + std::to_string(v.Real());
    case TipoVariant::String: return "String \"" + v.Texto() + "\"";
    case TipoVariant::Boolean: return v.Booleano() ? "TRUE" : "FALSE";
    case TipoVariant::Error: return "Error " + std::to_string(v.Entero());
    default: return "tipo " + std::to_string(static_cast<int>(v.Tipo()));
    }
}

::testing::AssertionResult Igual(const Variant& obtenido, const Variant& esperado) {
    bool ok = obtenido.Tipo() == esperado.Tipo();
    if (ok && esperado.Tipo() == TipoVariant::Double) ok = std::fabs(obtenido.Real() - esperado.Real()) < 1e-9;
    else if (ok && esperado.EsTexto()) ok = obtenido.Texto() == esperado.Texto();
    else if (ok) ok = obtenido.Entero() == esperado.Entero();
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "obtenido " << Describe(obtenido) << ", esperado " << Describe(esperado);
}

// A small workbook: the data the graded exercises use, reduced.
class EvaluaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hoja1: numbers, text numbers, text, logicals, an error and empties.
        f.Pon("Hoja1", "A1", 10);
        f.Pon("Hoja1", "A2", 20.5);
        f.Pon("Hoja1", "A3", "30");  // a number typed as text
        f.Pon("Hoja1", "A4", "texto");
        f.Pon("Hoja1", "A5", true);
        f.Pon("Hoja1", "A6", 5);
        f.Pon("Hoja1", "B1", 0);
        f.Pon("Hoja1", "B2", Variant::ValorError(codigo::NoDisp));
        f.Pon("Hoja1", "D2", 5);
        f.Pon("Hoja1", "C1", "Promedio general");
        f.Pon("Hoja1", "C2", "promedio");
        f.Pon("Hoja1", "C3", "Total");
        f.Pon("Hoja1", "C4", "");
        f.Pon("Hoja1", "E2", 90);
        f.Pon("Hoja1", "G1", "ANSELMO  TREBOLAR T.");
        f.Pon("Hoja1", "H1", 83180);
        f.Pon("Hoja1", "G2", "BEATRIZ SOLANO");
        f.Pon("Hoja1", "H2", 45708);
        // Nomina!D2:D28: departments, three of them "investigación" in mixed case.
        for (int r = 2; r <= 28; ++r) {
            const char* d = r == 5 ? "INVESTIGACIÓN" : r == 11 ? "Investigación" : r == 28 ? "investigación"
                          : r % 2 ? "Ventas" : "Investigacion";  // without the accent: another word
            f.Pon("Nomina", "D" + std::to_string(r), d);
        }
        f.Pon("Nomina", "E2", 1000);
        f.Pon("Nomina", "E3", 2500);
        // Two department sheets for a cross-sheet sum, one with an accented name.
        f.Pon("DESARROLLO", "F6", 1200);
        f.Pon("Gerencia", "F6", 800.25);
        f.Pon("Diseño gráfico", "A1", 7);
        // Inventory with names PRECIO, COSTO (column ranges) and a constant.
        for (int r = 2; r <= 10; ++r) {
            f.Pon("Inventario", "B" + std::to_string(r), 100.0 * r);
            f.Pon("Inventario", "C" + std::to_string(r), 60.0 * r);
        }
        f.Nombra("PRECIO", "=Inventario!$B$2:$B$10");
        f.Nombra("COSTO", "=Inventario!$C$2:$C$10");
        f.Nombra("IVA", "=0.16");
        f.Nombra("CICLO", "=CICLO+1");
        f.Nombra("LOCAL", "=Hoja1!$A$1", "Hoja1");
        // Tabla1 on Metas!B2:D6 (header row 2, 3 data rows, totals row 6).
        f.Pon("Metas", "B2", "Vendedor");
        f.Pon("Metas", "C2", "Meta");
        f.Pon("Metas", "D2", "Alcanzado");
        f.Pon("Metas", "B3", "Ana");
        f.Pon("Metas", "C3", 150000);
        f.Pon("Metas", "D3", 144000);
        f.Pon("Metas", "B4", "Luis");
        f.Pon("Metas", "C4", 150000);
        f.Pon("Metas", "D4", 160000);
        f.Pon("Metas", "B5", "Eva");
        f.Pon("Metas", "C5", 120000);
        f.Pon("Metas", "D5", 130000);
        f.Pon("Metas", "D6", 434000);
        f.Agrega(TablaFalsa{"Tabla1", "Metas", 2, 2, {"Vendedor", "Meta", "Alcanzado"}, 3, true});
    }

    Variant Ev(const std::string& texto, const std::string& hoja = "Hoja1", int fila = 1, int col = 26,
               Notacion n = Notacion::A1) {
        return Evalua(Formula::Analiza(texto, n, fila, col), f, hoja, fila, col);
    }

    FuenteFalsa f;
};

struct CasoValor {
    const char* formula;
    Variant esperado;
    const char* hoja = "Hoja1";
    int fila = 1, col = 26;  // Z1 unless stated
    Notacion notacion = Notacion::A1;
};

TEST_F(EvaluaTest, OperadoresYCoercion) {
    const CasoValor casos[] = {
        {"=2+3*4", 14.0},
        {"=(2+3)*4", 20.0},
        {"=-2^2", 4.0},       // negation binds tighter than ^
        {"=2^3^2", 64.0},     // ^ left to right
        {"=50%", 0.5},
        {"=10-2-3", 5.0},
        {"=\"3\"+4", 7.0},    // text numbers in arithmetic
        {"=\"1,000\"+1", 1001.0},
        {"=\"a\"+1", E(codigo::Valor)},
        {"=TRUE+1", 2.0},
        {"=Z99+1", 1.0},      // an empty cell is 0
        {"=Z99&\"x\"", "x"},  // ... and "" for text
        {"=Z99", 0.0},        // a formula pointing at an empty cell shows 0
        {"=1&2", "12"},
        {"=1.5&\"\"", "1.5"},
        {"=0.1+0.2&\"\"", "0.3"},
        {"=A5&\"\"", "VERDADERO"},
        {"=1/0", E(codigo::Div0)},
        {"=A1/B1", E(codigo::Div0)},
        {"=A1/Z50", E(codigo::Div0)},
        {"=0^0", E(codigo::Num)},
        {"=(-8)^(1/3)", E(codigo::Num)},
        {"=B2+1", E(codigo::NoDisp)},  // errors propagate
        {"=1=1", true},
        {"=\"a\"=\"A\"", true},     // text compares without case
        {"=1<\"a\"", true},         // numbers < text < logicals
        {"=\"z\"<TRUE", true},
        {"=A3=30", false},          // text "30" is not the number 30
        {"=Z99=0", true},
        {"=Z99=\"\"", true},
        {"=\"ábc\"<\"ÁBD\"", true},
        {"=#N/A", E(codigo::NoDisp)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Igual(Ev(c.formula, c.hoja, c.fila, c.col, c.notacion), c.esperado));
    }
}

TEST_F(EvaluaTest, FuncionesDeLasPracticas) {
    const CasoValor casos[] = {
        // Aggregates: areas take only numbers; typed arguments are coerced.
        {"=SUM(A1:A6)", 35.5},
        {"=SUM(A1:A6,\"3\",TRUE)", 39.5},
        {"=SUM(\"x\")", E(codigo::Valor)},
        {"=SUM(A1:B2)", E(codigo::NoDisp)},
        {"=COUNT(A1:A6)", 3.0},
        {"=COUNT(A1:A6,\"3\",\"x\")", 4.0},
        {"=COUNTA(A1:A6)", 6.0},
        {"=COUNTA(C1:C9)", 4.0},  // "" counts, an empty cell does not
        {"=COUNTA(Z1:Z9)", 0.0},
        {"=AVERAGE(A1:A6)", 35.5 / 3},
        {"=AVERAGE(Z1:Z9)", E(codigo::Div0)},
        {"=MAX(A1:A6)", 20.5},
        {"=MIN(A1:A6)", 5.0},
        {"=MAX(Z1:Z9)", 0.0},
        {"=STDEV(A1,A2,A6)", 7.910962857537212},
        {"=SUM(A:A)", 35.5},
        {"=ROUND(D2*100/E2,2)", 5.56},
        {"=ROUND(2.5,0)", 3.0},
        {"=ROUND(-2.5,0)", -3.0},
        {"=ROUND(2.675,2)", 2.68},
        {"=ROUND(1234.5,-2)", 1200.0},
        {"=ROUNDUP(1.21,1)", 1.3},
        {"=ROUNDDOWN(-1.29,1)", -1.2},
        {"=INT(-1.5)", -2.0},
        {"=ABS(-3)", 3.0},
        {"=MOD(-7,3)", 2.0},
        {"=PMT(0.1/12,12,1000)", -87.915887230},
        {"=PMT(0,10,1000)", -100.0},
        {"=IF(A1>5,\"mayor\",\"menor\")", "mayor"},
        {"=IF(A1>50,\"mayor\")", false},
        {"=IF(A1>5,,1)", 0.0},
        {"=IF(\"x\",1,2)", E(codigo::Valor)},
        {"=AND(A1>5,A6<10)", true},
        {"=OR(A1>50,A6>10)", false},
        {"=AND(A1:A6)", true},  // text in an area is skipped
        {"=IFERROR(1/0,\"sin dato\")", "sin dato"},
        {"=IFERROR(A1,\"x\")", 10.0},
        {"=ISNA(B2)", true},
        {"=ISBLANK(Z9)", true},
        // Lookups.
        {"=VLOOKUP(\"anselmo  trebolar t.\",G1:H2,2,FALSE)", 83180.0},
        {"=VLOOKUP(\"BEATRIZ*\",G1:H2,1,FALSE)", "BEATRIZ SOLANO"},
        {"=VLOOKUP(\"NADIE\",G1:H2,2,FALSE)", E(codigo::NoDisp)},
        {"=VLOOKUP(\"NADIE\",G1:H2,3,FALSE)", E(codigo::Ref)},
        {"=VLOOKUP(\"NADIE\",G1:H2,0,FALSE)", E(codigo::Valor)},
        {"=VLOOKUP(175000,Metas!C3:D5,2)", 130000.0},  // approximate match searches by halves
        {"=VLOOKUP(125000,{100000,\"bajo\";150000,\"alto\"},2,TRUE)", "bajo"},
        {"=VLOOKUP(150000,{100000,\"bajo\";150000,\"alto\"},2)", "alto"},
        {"=VLOOKUP(99,{100000,\"bajo\";150000,\"alto\"},2)", E(codigo::NoDisp)},
        {"=HLOOKUP(\"Meta\",Metas!B2:D5,3,FALSE)", 150000.0},
        {"=MATCH(\"Eva\",Metas!B3:B5,0)", 3.0},
        {"=INDEX(Metas!B3:D5,2,3)", 160000.0},
        // Text.
        {"=LEFT(\"Señor\",3)", "Señ"},
        {"=RIGHT(\"Señor\",2)", "or"},
        {"=MID(\"investigación\",9,5)", "ación"},
        {"=LEN(\"año\")", 3.0},
        {"=UPPER(\"ñandú\")", "ÑANDÚ"},
        {"=LOWER(\"ÉXITO\")", "éxito"},
        {"=PROPER(\"juan pérez-lópez\")", "Juan Pérez-López"},
        {"=TRIM(\"  a   b  \")", "a b"},
        {"=CONCATENATE(\"a\",1,TRUE)", "a1VERDADERO"},
        {"=VALUE(\"12.5\")", 12.5},
        {"=LEFT(A1)", "1"},
        // Dates.
        {"=DATE(2024,2,29)", 45351.0},
        {"=YEAR(45351)+MONTH(45351)/100+DAY(45351)/10000", 2024.0229},
        {"=DATE(2024,14,1)", 45689.0},  // month 14 rolls into the next year
        {"=DATE(1900,1,1)", 1.0},
        {"=DATE(1900,3,1)", 61.0},
        {"=MONTH(59)*100+DAY(59)", 228.0},
        {"=MONTH(60)*100+DAY(60)", 229.0},
        {"=DAY(61)", 1.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Igual(Ev(c.formula, c.hoja, c.fila, c.col, c.notacion), c.esperado));
    }
}

TEST_F(EvaluaTest, CriteriosDeLasFuncionesSi) {
    const CasoValor casos[] = {
        {"=COUNTIF(R[-27]C:R[-1]C,\"investigación\")", 3.0, "Nomina", 29, 4, Notacion::R1C1},
        {"=CONTAR.SI(D2:D28;\"INVESTIGACIÓN\")", 3.0, "Nomina", 29, 4, Notacion::Local},
        {"=COUNTIF(C1:C9,\"PROMEDIO*\")", 2.0},
        {"=COUNTIF(C1:C9,\"?otal\")", 1.0},
        {"=COUNTIF(C1:C9,\"\")", 6.0},    // empty cells and ""
        {"=COUNTBLANK(C1:C9)", 6.0},     // the same cells
        {"=COUNTIF(C1:C9,\"=\")", 5.0},   // only truly empty cells
        {"=COUNTIF(C1:C9,\"<>\")", 4.0},  // everything but empty cells ("" counts)
        {"=COUNTIF(A1:A6,\">=10\")", 2.0},
        {"=COUNTIF(A1:A6,30)", 1.0},      // the text "30" matches the number
        {"=COUNTIF(A1:A6,\"<>texto\")", 5.0},
        {"=COUNTIF(A1:A6,TRUE)", 1.0},
        {"=SUMIF(A1:A6,\">5\")", 30.5},
        {"=SUMIF(Metas!B3:B5,\"<>Luis\",Metas!D3:D5)", 274000.0},
        {"=SUMIF(Metas!B3:B5,\"Luis\",Metas!D3)", 160000.0},  // the sum range takes the shape of the first
        {"=SUMIFS(Metas!D3:D5,Metas!C3:C5,150000,Metas!D3:D5,\">150000\")", 160000.0},
        {"=COUNTIFS(Metas!C3:C5,\">=150000\",Metas!B3:B5,\"A*\")", 1.0},
        {"=AVERAGEIF(Metas!C3:C5,150000,Metas!D3:D5)", 152000.0},
        {"=AVERAGEIF(Metas!C3:C5,1,Metas!D3:D5)", E(codigo::Div0)},
        {"=SUMIFS(Metas!D3:D5,Metas!C3:C4,1)", E(codigo::Valor)},
        {"=COUNTIFS(Hoja1!A:A,\">0\",Nomina!D:D,\"<>Ventas\")", 3.0},  // whole columns of sheets used to different rows
        {"=SUMIFS(Nomina!E:E,Nomina!D:D,\"Investigacion\")", 1000.0},  // the accent makes another word
        {"=SUMPRODUCT((Metas!D3:D5>Metas!C3:C5)*1,Metas!D3:D5)", 290000.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Igual(Ev(c.formula, c.hoja, c.fila, c.col, c.notacion), c.esperado));
    }
    // The criterion test on its own.
    EXPECT_TRUE(CumpleCriterio(Variant(5.0), Variant(">=5")));
    EXPECT_FALSE(CumpleCriterio(Variant(), Variant(">=0")));
    EXPECT_TRUE(CumpleCriterio(Variant(), Variant("<>x")));
    EXPECT_TRUE(CumpleCriterio(Variant("a*b"), Variant("a~*b")));
    EXPECT_FALSE(CumpleCriterio(Variant("axb"), Variant("a~*b")));
    EXPECT_TRUE(CumpleCriterio(Variant("Bono"), Variant(">Ana")));
    struct {
        const char *patron, *texto;
        bool cumple;
    } comodines[] = {
        {"a*b*c", "aXbYbZc", true}, {"a*b*c", "aXbYbZ", false}, {"*", "", true},      {"?", "", false},
        {"??", "ñá", true},         {"~?", "x", false},         {"~?", "?", true},    {"*ción", "INVESTIGACIÓN", true},
        {"a**", "abc", true},       {"*a", "bbba", true},       {"*a", "bbab", false}, {"~~x", "~x", true},
    };
    for (auto& c : comodines)
        EXPECT_EQ(CumpleCriterio(Variant(c.texto), Variant(c.patron)), c.cumple) << c.patron << " / " << c.texto;
    EXPECT_TRUE(CumpleCriterio(Variant::ValorError(codigo::NoDisp), Variant("#N/A")));
}

TEST_F(EvaluaTest, NombresTablasYHojas) {
    const CasoValor casos[] = {
        // Names over columns intersect with the formula's row.
        {"=(PRECIO-COSTO)/PRECIO", 0.4, "Inventario", 6, 6},
        {"=IF(PRECIO<=COSTO,PRECIO-COSTO,0)", 0.0, "Inventario", 6, 10},
        {"=PRECIO", E(codigo::Valor), "Inventario", 12, 6},  // no row in common
        {"=SUM(PRECIO)", 5400.0},
        {"=100*iva", 16.0},
        {"=NOEXISTE+1", E(codigo::Nombre)},
        {"=CICLO", E(codigo::Ref)},  // a name defined through itself
        {"=LOCAL", 10.0},            // a name scoped to Hoja1
        {"=LOCAL", E(codigo::Nombre), "Nomina"},
        {"=Hoja1!LOCAL", 10.0, "Nomina"},
        // Tables.
        {"=SUM(Tabla1[Alcanzado])", 434000.0},
        {"=SUM(TABLA1[ALCANZADO])", 434000.0},
        {"=Tabla1[[#Totals],[Alcanzado]]", 434000.0},
        {"=COUNTA(Tabla1[#Headers])", 3.0},
        {"=SUM(Tabla1[[Meta]:[Alcanzado]])", 854000.0},
        {"=[@Alcanzado]-[@Meta]", 10000.0, "Metas", 4, 4},
        {"=Tabla1[@Alcanzado]", 130000.0, "Metas", 5, 7},
        {"=SUM(Tabla1)", 854000.0},
        {"=SUM(Tabla1[Nada])", E(codigo::Ref)},
        {"=Tabla1[[#Totals],[Meta]]", 0.0},
        // Other sheets.
        {"=DESARROLLO!F6+GERENCIA!F6", 2000.25},
        {"=Desarrollo!F6*2", 2400.0},
        {"='Diseño gráfico'!A1*2", 14.0},
        {"='DISEÑO GRÁFICO'!A1", 7.0},
        {"=NoHay!A1", E(codigo::Ref)},
        {"=SUM(Nomina!E:E)", 3500.0},
        // Reference operators.
        {"=SUM(A1:A3 A2:C2)", 20.5},
        {"=SUM(A1:A2 C1:C2)", E(codigo::Nulo)},
        {"=SUM((A1,A6))", 15.0},
        {"=SUM(A1:A2:A6)", 35.5},
        {"=A1:A6", 10.0, "Hoja1", 1, 3},  // implicit intersection by row
        {"=A1:A6", E(codigo::Valor), "Hoja1", 9, 3},
        {"=ROWS(A1:C4)*10+COLUMNS(A1:C4)", 43.0},
        {"=ROW()", 7.0, "Hoja1", 7, 2},
        {"=MIFUNCION(1)", E(codigo::Nombre)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_TRUE(Igual(Ev(c.formula, c.hoja, c.fila, c.col, c.notacion), c.esperado));
    }
}

// Text functions read a text as runtime/utf8 does: a byte that starts no
// well-formed sequence is one character (its Latin-1 reading), as the
// language's Len and Mid count it; case covers every letter UCase knows.
TEST_F(EvaluaTest, TextoConBytesNoValidosYMayusculas) {
    struct Caso {
        std::string texto;
        double largo;
    } casos[] = {
        {"a\xC3" "b", 3},          // a lead byte without its continuation
        {"x\xE2\x82", 3},          // a sequence cut at the end
        {"\x80\x80", 2},           // stray continuation bytes
        {"\xC0\xAF", 2},           // an overlong "/"
        {"\xED\xA0\x80", 3},       // a surrogate
        {"ñ\xF0\x9F\x98\x80", 2},  // well-formed: two characters
    };
    for (const auto& c : casos) {
        f.Pon("Hoja1", "K1", c.texto);
        EXPECT_TRUE(Igual(Ev("=LEN(K1)"), c.largo)) << c.texto;
        EXPECT_EQ(Len(c.texto), static_cast<long>(c.largo)) << c.texto;
        // MID keeps the bytes, Mid writes the character anew: the same character.
        EXPECT_EQ(AUtf32(Ev("=MID(K1,2,1)").Texto()), AUtf32(Mid(c.texto, 2, 1))) << c.texto;
    }
    f.Pon("Hoja1", "K1", "a\xC3" "b");
    EXPECT_TRUE(Igual(Ev("=UPPER(K1)"), "AÃB"));
    EXPECT_TRUE(Igual(Ev("=COUNTIF(K1,\"A?B\")"), 1.0));
    EXPECT_TRUE(Igual(Ev("=UPPER(\"ÿāσ ñ\")"), "ŸĀΣ Ñ"));
    EXPECT_TRUE(Igual(Ev("=LOWER(\"ŸĀΣ Ñ\")"), "ÿāσ ñ"));
}

TEST_F(EvaluaTest, HoyYAhora) {
    std::time_t t = std::time(nullptr);
    double hoy = std::floor(static_cast<double>(t) / 86400.0) + 25569.0;
    Variant v = Ev("=TODAY()");
    ASSERT_EQ(v.Tipo(), TipoVariant::Double);
    EXPECT_NEAR(v.Real(), hoy, 1.0);  // local time zone may differ from UTC by a day
    EXPECT_EQ(v.Real(), std::floor(v.Real()));
    Variant a = Ev("=NOW()");
    EXPECT_GE(a.Real(), v.Real());
    EXPECT_LT(a.Real(), v.Real() + 1);
}

TEST_F(EvaluaTest, PrecedentesYMatriz) {
    Formula fo = Formula::Analiza("=SUM(A1:A3)+Desarrollo!F6+PRECIO+Tabla1[Alcanzado]+SUM(Nomina!E:E)+IVA");
    auto v = fo.Precedentes(f, "Hoja1", 1, 26);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(DireccionA1(v[0]), "Hoja1!A1:A3");
    EXPECT_EQ(DireccionA1(v[1]), "Desarrollo!F6");
    EXPECT_EQ(DireccionA1(v[2]), "Inventario!$B$2:$B$10");
    EXPECT_EQ(DireccionA1(v[3]), "Metas!D3:D5");
    EXPECT_EQ(v[4].hoja, "Nomina");  // whole column cut to the used rows
    EXPECT_EQ(v[4].fila2, 28);

    auto m = EvaluaMatriz(Formula::Analiza("=$G$1:$H$2"), f, "Hoja1", 1, 1);
    ASSERT_EQ(m.size(), 2u);
    ASSERT_EQ(m[0].size(), 2u);
    EXPECT_TRUE(Igual(m[0][0], "ANSELMO  TREBOLAR T."));
    EXPECT_TRUE(Igual(m[1][1], 45708.0));
    auto u = EvaluaMatriz(Formula::Analiza("=1+1"), f, "Hoja1", 1, 1);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_TRUE(Igual(u[0][0], 2.0));
}

TEST_F(EvaluaTest, LasColumnasEnterasNoRecorrenLaHojaEntera) {
    f.lecturas = 0;
    EXPECT_TRUE(Igual(Ev("=COUNTA(A:C)+SUM(1:1)"), 12.0 + 83190.0));
    EXPECT_LT(f.lecturas, 1000);
    f.lecturas = 0;
    EXPECT_TRUE(Igual(Ev("=COUNTA(A1:XFD1048576)"), 18.0));
    EXPECT_TRUE(Igual(Ev("=SUM(A1:XFD1048576)"), E(codigo::NoDisp)));
    EXPECT_LT(f.lecturas, 1000);
}

// Ranges as wide as the grid, holding a few cells: they cost what they hold,
// and the empty cells between keep their meaning where they are counted or
// found.
TEST_F(EvaluaTest, LosRangosDeTodaLaCuadriculaCuestanLoQueTienen) {
    f.Pon("Lejos", "A1", 1);
    f.Pon("Lejos", "B2", "");
    f.Pon("Lejos", "AMJ1048576", 5);
    f.Pon("Lejos", "XFD1048576", 7);
    const double celdas = 16384.0 * 1048576.0;
    const std::pair<const char*, Variant> casos[] = {
        {"=SUM(A1:AMJ1048576)", 6.0},
        {"=SUM(A1:XFD1048576)", 13.0},
        {"=COUNT(A1:XFD1048576)+MAX(A1:XFD1048576)+MIN(B1:XFD1048576)", 3.0 + 7.0 + 5.0},
        {"=AVERAGE(A1:XFD1048576)", 13.0 / 3},
        {"=COUNTA(A1:XFD1048576)", 4.0},
        {"=COUNTBLANK(A1:XFD1048576)", celdas - 3},   // "" counts as blank
        {"=COUNTIF(A1:XFD1048576,\"\")", celdas - 3},  // so it does here
        {"=COUNTIF(A1:XFD1048576,\"=\")", celdas - 4},  // only truly empty cells
        {"=COUNTIFS(A1:XFD1048576,\"<>\",A1:XFD1048576,\"<6\")", 2.0},
        {"=SUMIF(A1:XFD1048576,\">4\")+SUMIFS(A1:XFD1048576,A1:XFD1048576,\"<2\")", 13.0},
        {"=AVERAGEIF(A1:XFD1048576,\">=5\")", 6.0},
        {"=MATCH(7,XFD1:XFD1048576,0)", 1048576.0},
        {"=MATCH(8,XFD1:XFD1048576)", 1048576.0},  // the empty cells above are passed over
        {"=MATCH(6,XFD1:XFD1048576)", E(codigo::NoDisp)},
        {"=VLOOKUP(5,AMJ1:AMK1048576,2,FALSE)", 0.0},  // the cell found is empty
        {"=HLOOKUP(1,A1:XFD1048576,2,FALSE)", 0.0},
        {"=INDEX(A1:XFD1048576,1048576,16384)", 7.0},
    };
    f.lecturas = 0;
    for (const auto& [formula, esperado] : casos)
        EXPECT_TRUE(Igual(Evalua(Formula::Analiza(formula), f, "Lejos", 1, 20), esperado)) << formula;
    EXPECT_LT(f.lecturas, 10000);  // not one read per address
}

// Past the limit set around the work, a range walk stops.
TEST_F(EvaluaTest, UnRecorridoLargoSeDetieneAlAgotarseElPlazo) {
    for (int i = 1; i <= 5000; ++i) f.Pon("Larga", "A" + std::to_string(i), i);
    Plazo plazo(std::chrono::steady_clock::duration::zero());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THROW(Evalua(Formula::Analiza("=SUM(A1:A5000)"), f, "Larga", 1, 2), PlazoAgotado);
}

}  // namespace
}  // namespace tervoxa::formula

namespace tervoxa::formula {
namespace {

// The model's view: cached values in a FuenteFalsa, formulas alongside.
TEST(Recalculo, CalculaEnCadenaUnaVezConGuardiaDeCiclos) {
    prueba::FuenteFalsa base;
    std::map<std::string, Formula> formulas;
    auto pon = [&](const std::string& dir, const std::string& texto, Variant cache) {
        formulas.emplace(dir, Formula::Analiza(texto));
        base.Pon("Hoja1", dir, std::move(cache));
    };
    base.Pon("Hoja1", "A1", 10);
    pon("A2", "=A1*2", 999);            // stale cache: recomputed
    pon("A3", "=A2+A1", 999);
    pon("B1", "=B2+1", 5);              // B1 and B2 refer to each other
    pon("B2", "=B1+1", 5);
    pon("C1", "=MIFUNCION(A1)", "cache");  // unknown function: cached value stays
    pon("C2", "=C1&\"!\"", "");
    Recalculo r(base, [&](const std::string& hoja, int fila, int col) -> const Formula* {
        if (hoja != "Hoja1") return nullptr;
        auto it = formulas.find(LetraColumna(col) + std::to_string(fila));
        return it == formulas.end() ? nullptr : &it->second;
    });
    EXPECT_TRUE(Igual(Evalua(Formula::Analiza("=A3"), r, "Hoja1", 9, 9), 30.0));
    EXPECT_TRUE(Igual(r.Valor("Hoja1", 2, 1), 20.0));
    Variant b1 = r.Valor("Hoja1", 1, 2);
    EXPECT_EQ(b1.Tipo(), TipoVariant::Double);  // a cycle ends, with a number
    EXPECT_TRUE(Igual(r.Valor("Hoja1", 2, 3), "cache!"));
    // Computed once: later reads come from the memo.
    base.lecturas = 0;
    r.Valor("Hoja1", 3, 1);
    EXPECT_EQ(base.lecturas, 0);
    base.Pon("Hoja1", "A1", 1);
    r.Olvida();
    EXPECT_TRUE(Igual(r.Valor("Hoja1", 3, 1), 3.0));
    // A long chain is computed whole, on a bounded stack.
    for (int i = 2; i <= 20000; ++i) pon("D" + std::to_string(i), "=D" + std::to_string(i - 1) + "+1", 7);
    base.Pon("Hoja1", "D1", 0);
    Variant d = r.Valor("Hoja1", 20000, 4);
    EXPECT_TRUE(Igual(d, 19999.0));
}

}  // namespace
}  // namespace tervoxa::formula
