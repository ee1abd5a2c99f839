/*
 * Checks the functions that turn cell references into text and back, and those that rewrite
 * references inside formulas. They work on plain numbers and strings, so no workbook is opened and
 * the tests share no state. Most tests walk a table of cases, and a new rule is usually covered by
 * adding a row.
 */
#include "office/sheet/referencias.hpp"

#include <gtest/gtest.h>

using namespace tervoxa::hoja;

// Letters count in base 26 without a zero: 27 is 1 × 26 + 1, "AA", and 703 is 676 + 26 + 1, "AAA".
// XFD is the last column, so XFE gives 0, as does text with digits.
TEST(Referencias, Columnas) {
    struct Caso {
        long col;
        const char* letras;
    } casos[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (auto& c : casos) {
        EXPECT_EQ(LetrasDeColumna(c.col), c.letras);
        EXPECT_EQ(ColumnaDeLetras(c.letras), c.col);
    }
    EXPECT_EQ(ColumnaDeLetras("XFE"), 0);
    EXPECT_EQ(ColumnaDeLetras("A1"), 0);
}

// A Rect lists top row, left column, bottom row and right column. Swapped corners are put in
// order, and whole columns or rows extend to the sheet's limits. A lone "A" or "3" is not a range.
TEST(Referencias, ParsearRango) {
    struct Caso {
        const char* texto;
        bool valido;
        Rect r;
    } casos[] = {
        {"A1", true, {1, 1, 1, 1}},           {"$B$2", true, {2, 2, 2, 2}},
        {"C3:A1", true, {1, 1, 3, 3}},        {"b2:c3", true, {2, 2, 3, 3}},
        {"D:F", true, {1, 4, kMaxFilas, 6}},  {"$H:$H", true, {1, 8, kMaxFilas, 8}},
        {"3:5", true, {3, 1, 5, kMaxColumnas}}, {"$3:$3", true, {3, 1, 3, kMaxColumnas}},
        {"A0", false, {}},                    {"A1048577", false, {}},
        {"XFE1", false, {}},                  {"A", false, {}},
        {"3", false, {}},                     {"A1:3", false, {}},
        {"", false, {}},                      {"PRECIO", false, {}},
    };
    for (auto& c : casos) {
        auto r = ParsearRango(c.texto);
        EXPECT_EQ(r.has_value(), c.valido) << c.texto;
        if (r && c.valido) {
            EXPECT_EQ(*r, c.r) << c.texto;
        }
    }
}

TEST(Referencias, FormasDeDireccion) {
    struct Caso {
        Rect r;
        bool fa, ca;
        long estilo;
        // The base cell matters for relative R1C1 text: column 3 seen from column 4 in the same
        // row is "RC[-1]".
        long fb, cb;
        const char* esperado;
    } casos[] = {
        {{2, 2, 3, 3}, true, true, xlA1, 1, 1, "$B$2:$C$3"},
        {{2, 2, 3, 3}, false, false, xlA1, 1, 1, "B2:C3"},
        {{2, 2, 2, 2}, true, false, xlA1, 1, 1, "B$2"},
        {{2, 2, 2, 2}, false, true, xlA1, 1, 1, "$B2"},
        {{1, 8, kMaxFilas, 8}, true, true, xlA1, 1, 1, "$H:$H"},
        {{1, 4, kMaxFilas, 6}, false, false, xlA1, 1, 1, "D:F"},
        {{3, 1, 3, kMaxColumnas}, true, true, xlA1, 1, 1, "$3:$3"},
        {{2, 2, 3, 3}, true, true, xlR1C1, 1, 1, "R2C2:R3C3"},
        {{2, 2, 3, 3}, false, false, xlR1C1, 1, 1, "R[1]C[1]:R[2]C[2]"},
        {{5, 3, 5, 3}, false, false, xlR1C1, 5, 4, "RC[-1]"},
        {{1, 8, kMaxFilas, 8}, true, true, xlR1C1, 1, 1, "C8"},
    };
    for (auto& c : casos) EXPECT_EQ(Direccion(c.r, c.fa, c.ca, c.estilo, c.fb, c.cb), c.esperado);
}

// Parts fixed with $ stay put and the rest move by df rows and dc columns. A reference pushed off
// the sheet becomes #REF!.
TEST(Referencias, DesplazarFormula) {
    struct Caso {
        const char* formula;
        long df, dc;
        const char* esperado;
    } casos[] = {
        {"A2+B2", 1, 0, "A3+B3"},
        {"B4/$H$4", 0, 1, "C4/$H$4"},
        {"B4/$H4", 1, 1, "C5/$H5"},
        {"SUM(F3:F19)", 2, 0, "SUM(F5:F21)"},
        {"Hoja1!B9+'Mi hoja'!C3", 1, 1, "Hoja1!C10+'Mi hoja'!D4"},
        {"\"A1\"&A1", 1, 0, "\"A1\"&A2"},  // text in quotes stays
        {"LOG10(A1)", 1, 0, "LOG10(A2)"},  // a function name is not a reference
        {"SUM(Tabla1[A1])", 1, 0, "SUM(Tabla1[A1])"},
        {"A1", -1, 0, "#REF!"},
        {"SUM(A:A)", 0, 1, "SUM(B:B)"},
        {"SUM(2:2)", 1, 0, "SUM(3:3)"},
    };
    for (auto& c : casos) EXPECT_EQ(DesplazarFormula(c.formula, c.df, c.dc), c.esperado) << c.formula;
}

// Offsets are measured from the cell holding the formula: from row 29, D2 is 2 − 29 = −27 rows
// away.
TEST(Referencias, R1C1) {
    EXPECT_EQ(FormulaAR1C1("=COUNTIF(D2:D28,\"x\")", 29, 4), "=COUNTIF(R[-27]C:R[-1]C,\"x\")");
    EXPECT_EQ(FormulaAR1C1("=$A$1+B1", 2, 2), "=R1C1+R[-1]C");
    EXPECT_EQ(FormulaDeR1C1("=COUNTIF(R[-27]C:R[-1]C,\"investigación\")", 29, 4),
              "=COUNTIF(D2:D28,\"investigación\")");
    EXPECT_EQ(FormulaDeR1C1("=R1C1+RC[-1]", 5, 5), "=$A$1+D5");
}

// Sheet names match whole and without regard to case, and quotes are added or dropped as the new
// name requires.
TEST(Referencias, RenombrarHoja) {
    struct Caso {
        const char* formula;
        const char* viejo;
        const char* nuevo;
        const char* esperado;
    } casos[] = {
        {"=Nomina!A1+1", "Nomina", "Nómina", "=Nómina!A1+1"},
        {"=nomina!A1", "Nomina", "Mi hoja", "='Mi hoja'!A1"},
        {"='Mi hoja'!A1+'Mi hoja'!B2", "mi hoja", "Otra", "=Otra!A1+Otra!B2"},
        {"=\"Nomina!A1\"&Nomina2!A1", "Nomina", "X", "=\"Nomina!A1\"&Nomina2!A1"},
        {"=SUM(A1)", "A1", "B", "=SUM(A1)"},
        {"='It''s'!A1", "It's", "Dos", "=Dos!A1"},
    };
    for (auto& c : casos) EXPECT_EQ(RenombrarHojaEnFormula(c.formula, c.viejo, c.nuevo), c.esperado) << c.formula;
    // A leading digit calls for quotes, and an inner apostrophe is doubled.
    EXPECT_EQ(NombreDeHojaEnFormula("1er"), "'1er'");
    EXPECT_EQ(NombreDeHojaEnFormula("O'Brien"), "'O''Brien'");
}
