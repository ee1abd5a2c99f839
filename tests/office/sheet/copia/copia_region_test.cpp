/*
 * Checks how a cell grows into its current region, and how sheets are copied within one workbook
 * and between two. The region cases form a table run by one parameterised test, each on a fresh
 * workbook. The copy tests build a sheet, copy it and read the copy back, once after saving the
 * target and opening it in a second Application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "office/sheet/modelo.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
using namespace tervoxa::hoja;

struct Region {
    const char* nombre;
    std::vector<const char*> llenas;  // ranges given a value
    const char* desde;
    const char* esperada;
};

class RegionActual : public ::testing::TestWithParam<Region> {};

TEST_P(RegionActual, Direccion) {
    const Region& k = GetParam();
    Application app;
    Workbook& libro = app.Workbooks().Add();
    Worksheet& h = libro.Sheets().Item(1L);
    // Every cell of a range gets the same 7, since only filled against empty matters to these
    // cases.
    for (const char* r : k.llenas) h.Range(r).Value(Variant(7L));
    EXPECT_EQ(h.Range(k.desde).CurrentRegion().Address(), k.esperada);
}

// Regions grow through corners too: C3 touches A1:B2 only at B2, yet the result is A1:C3. An empty
// row or column stops the growth, so D1:D2 stays out when C is empty. An empty start cell counts
// in the result: D4 touches C3 and gives A1:D4, while E10 has no filled neighbour and gives
// itself. The names become test name suffixes, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegionActual,
    ::testing::Values(Region{"bloque", {"A1:C3"}, "A1", "$A$1:$C$3"},
                      Region{"desde_dentro", {"A1:C3"}, "B2", "$A$1:$C$3"},
                      Region{"esquina", {"A1:B2", "C3"}, "A1", "$A$1:$C$3"},
                      Region{"columna_vacia_separa", {"A1:B2", "D1:D2"}, "A1", "$A$1:$B$2"},
                      Region{"fila_vacia_separa", {"A1:B2", "A4:B5"}, "B5", "$A$4:$B$5"},
                      Region{"celda_sola_vacia", {"A1:B2"}, "E10", "$E$10"},
                      Region{"vacia_junto_al_bloque", {"A1:C3"}, "D4", "$A$1:$D$4"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A sheet copied into another workbook keeps its texts, numbers, formulas
// and formats, takes a free name when its own is taken, and the target
// workbook saves and opens again.
TEST(CopiaDeHoja, AOtroLibro) {
    Application app;
    Workbook& origen = app.Workbooks().Add();
    Worksheet& datos = origen.Sheets().Item(1L);
    datos.Name("Datos");
    datos.Range("A1").Value(Variant("Título"));
    datos.Range("A1").Font().Bold(true);
    datos.Range("B1").Value(Variant(1234.5));
    datos.Range("B1").NumberFormat("#,##0.00");
    datos.Range("C1").Interior().Color(Rgb(255, 192, 0));
    datos.Range("D1").Formula("=B1*2");
    // Same text as A1 but without bold, so a copy that tied the format to the text would show
    // here.
    datos.Range("A2").Value(Variant("Título"));
    datos.Visible(false);

    Workbook& destino = app.Workbooks().Add();
    Worksheet& primera = destino.Sheets().Item(1L);
    const std::string nombrePrimera = primera.Name();
    origen.Sheets().Copy({"Datos"}, &primera);
    // The sheet argument is the one to insert before. Item(1) is now the first copy, so the second
    // lands ahead of it and the order ends as "Datos (2)", "Datos", then the original first sheet.
    origen.Sheets().Copy({"Datos"}, &destino.Sheets().Item(1L));
    ASSERT_EQ(destino.Sheets().Item(1L).Name(), "Datos (2)");
    ASSERT_EQ(destino.Sheets().Item(2L).Name(), "Datos");
    EXPECT_EQ(destino.Sheets().Item(3L).Name(), nombrePrimera);

    const soporte::CarpetaTemporal dir("tervoxa_copia");
    destino.SaveAs(dir / "destino.xlsx");
    Application otra;
    Workbook& leido = otra.Workbooks().Open(dir / "destino.xlsx");
    for (const char* nombre : {"Datos", "Datos (2)"}) {
        SCOPED_TRACE(nombre);
        Worksheet& c = leido.Sheets().Item(nombre);
        EXPECT_EQ(CStr(c.Range("A1").Value()), "Título");
        EXPECT_EQ(CStr(c.Range("A2").Value()), "Título");
        EXPECT_TRUE(CBool(c.Range("A1").Font().Bold()));
        EXPECT_FALSE(CBool(c.Range("A2").Font().Bold()));
        EXPECT_EQ(CStr(c.Range("B1").NumberFormat()), "#,##0.00");
        EXPECT_EQ(CLng(c.Range("C1").Interior().Color()), Rgb(255, 192, 0));
        EXPECT_EQ(CStr(c.Range("D1").Formula()), "=B1*2");
        // 1234.5 * 2, so the copied formula reads the copy's own B1 value.
        EXPECT_EQ(CDbl(c.Range("D1").Value()), 2469.0);
        EXPECT_EQ(c.Visible(), xlSheetHidden);
    }
}

// Copying within one workbook; a missing name fails with 9 and copies nothing.
TEST(CopiaDeHoja, MismoLibroYNombreFaltante) {
    Application app;
    Workbook& libro = app.Workbooks().Add();
    Worksheet& h = libro.Sheets().Item(1L);
    h.Range("B2").Value(Variant("uno"));
    const long antes = libro.Sheets().Count();
    // With a null first argument, the second names the sheet to insert after, hence index 2.
    Worksheet& copia = h.Copy(nullptr, &h);
    EXPECT_EQ(copia.Index(), 2);
    EXPECT_EQ(copia.Name(), h.Name() + " (2)");
    EXPECT_EQ(CStr(copia.Range("B2").Value()), "uno");
    try {
        libro.Sheets().Copy({"No existe"}, &h);
        FAIL() << "sin falla";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::SubindiceFueraDeRango);
    }
    // Only the first copy added a sheet.
    EXPECT_EQ(libro.Sheets().Count(), antes + 1);
}

}  // namespace
