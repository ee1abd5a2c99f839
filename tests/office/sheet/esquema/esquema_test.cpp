/*
 * Checks region detection, text search and row outline levels on one small sheet. The fixture
 * builds a new workbook before each test, so a test may add cells or change levels without
 * affecting another. Searches go through a helper that turns the found cell into its address, and
 * levels are read back as a Variant, which is Null when the rows disagree. The last test saves the
 * book and opens it in a second Application, so the level it reads must have come from the file.
 */
#include <gtest/gtest.h>

#include "office/sheet/modelo.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
using namespace tervoxa::hoja;

// A block B2:D4 with a formula, a gap column E, a lone value in G2, and a
// cell touching the block's corner diagonally (E5).
struct Hoja : ::testing::Test {
    Application app;
    Worksheet* h = nullptr;
    void SetUp() override {
        h = &app.Workbooks().Add().Sheets().Item(1);
        h->Range("B2").Value(Variant("Nombre"));
        h->Range("C2").Value(Variant("Promedio Ventas"));
        h->Range("D2").Value(Variant("Total"));
        h->Range("B3:D4").Value(Variant(7L));
        // Must follow the fill of B3:D4, which covers D4 and would replace the formula.
        h->Range("D4").Formula("=SUBTOTAL(1,B3:C3)");
        h->Range("G2").Value(Variant("promedio*"));
    }
    // Gives "-" when Find returns nothing, so a miss can be compared as a string like any address.
    std::string Encontrada(std::string_view que, long mirar = xlPart, long orden = xlByRows,
                           long direccion = xlNext, bool mayusculas = false) {
        auto r = h->Range("A1:H9").Find(que, nullptr, xlFormulas, mirar, orden, direccion, mayusculas);
        return r ? r->Address(false, false) : "-";
    }
};

TEST_F(Hoja, LaRegionActualSeDetieneEnFilasYColumnasVacias) {
    EXPECT_EQ(h->Range("C3").CurrentRegion().Address(false, false), "B2:D4");
    EXPECT_EQ(h->Range("G2").CurrentRegion().Address(false, false), "G2");
    EXPECT_EQ(h->Range("A9").CurrentRegion().Address(false, false), "A9");
    // A cell that touches the corner joins the block.
    h->Range("E5").Value(Variant(1L));
    EXPECT_EQ(h->Range("B2").CurrentRegion().Address(false, false), "B2:E5");
}

TEST_F(Hoja, FindBuscaEnElTextoDeLaFormulaEnEspanol) {
    EXPECT_EQ(Encontrada("subtotales"), "D4");          // the Spanish name of SUBTOTAL
    EXPECT_EQ(Encontrada("promedio"), "C2");             // by rows: C2 comes before G2
    // Walking backwards by columns meets column G before column C, so G2 wins.
    EXPECT_EQ(Encontrada("promedio", xlPart, xlByColumns, xlPrevious), "G2");
    // C2 holds "Promedio Ventas" and G2 "promedio*"; neither is the bare word as a whole.
    EXPECT_EQ(Encontrada("promedio", xlWhole), "-");
    EXPECT_EQ(Encontrada("promedio ventas", xlWhole), "C2");
    EXPECT_EQ(Encontrada("Promedio", xlPart, xlByRows, xlNext, true), "C2");
    EXPECT_EQ(Encontrada("PROMEDIO", xlPart, xlByRows, xlNext, true), "-");
    EXPECT_EQ(Encontrada("p?omedio v*s", xlWhole), "C2");  // wildcards
    EXPECT_EQ(Encontrada("promedio~*", xlWhole), "G2");    // "~" takes the "*" literally
    EXPECT_EQ(Encontrada("no está"), "-");
}

TEST_F(Hoja, FindEmpiezaDespuesDeLaCeldaDadaYDaLaVuelta) {
    Range c2 = h->Range("C2");
    auto r = h->Range("A1:H9").Find("promedio", &c2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Address(false, false), "G2");
    Range g2 = h->Range("G2");
    // No match lies between G2 and H9, so finding C2 shows that the search wrapped to the start.
    r = h->Range("A1:H9").Find("promedio", &g2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Address(false, false), "C2");
}

TEST_F(Hoja, NivelDeEsquemaDeFilasEnteras) {
    EXPECT_EQ(CDbl(h->Range("B2:D4").EntireRow().OutlineLevel()), 1);
    h->Rows(3).OutlineLevel(3);
    EXPECT_EQ(CDbl(h->Rows(3).OutlineLevel()), 3);
    // Row 3 is at level 3 while rows 2 and 4 are still at 1, so there is no single level to give.
    EXPECT_TRUE(h->Range("B2:D4").EntireRow().OutlineLevel().EsNulo());
    h->Rows(3).OutlineLevel(1);
    EXPECT_EQ(CDbl(h->Range("B2:D4").EntireRow().OutlineLevel()), 1);
    EXPECT_EQ(CDbl(h->Columns("C").OutlineLevel()), 1);
    // Neither range spans entire rows or columns, so reading its level must raise 1004; returning
    // normally counts as a failure.
    for (auto rango : {"B2:D4", "A1"}) {
        try {
            (void)h->Range(rango).OutlineLevel();
            ADD_FAILURE() << rango;
        } catch (const ErrorDeEjecucion& e) {
            EXPECT_EQ(e.Numero(), 1004);
        }
    }
}

TEST_F(Hoja, ElNivelDeEsquemaSeGuardaEnElArchivo) {
    h->Rows("3:4").OutlineLevel(2);
    const soporte::CarpetaTemporal dir("tervoxa_esquema");
    const std::filesystem::path ruta = dir / "libro.xlsx";
    h->Parent().SaveAs(ruta, xlOpenXMLWorkbook);
    Application otra;
    Worksheet& l = otra.Workbooks().Open(ruta).Sheets().Item(1);
    EXPECT_EQ(CDbl(l.Rows("3:4").OutlineLevel()), 2);
    // Row 2 was never given a level, so it must come back at 1 beside the grouped rows.
    EXPECT_EQ(CDbl(l.Rows(2).OutlineLevel()), 1);
}

}  // namespace
