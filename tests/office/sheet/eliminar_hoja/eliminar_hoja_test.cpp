/*
 * Checks what deleting a sheet does to the rest of the workbook: print areas, the active sheet,
 * the refusal to lose the last visible sheet, and the saved file. Each test starts from the same
 * three-sheet workbook, deletes from it and looks at the sheets that remain.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "office/sheet/modelo.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

// A workbook with the sheets A, B, C, a print area on A and on C, and a
// value in each sheet's A1.
hoja::Workbook& Libro(hoja::Application& app) {
    hoja::Workbook& l = app.Workbooks().Add();
    // The starting number of sheets is not assumed: the loops add after the last sheet or delete
    // the last one until there are three.
    hoja::Sheets hojas = l.Sheets();
    while (hojas.Count() < 3) hojas.Add(nullptr, &hojas.Item(hojas.Count()));
    while (hojas.Count() > 3) hojas.Item(hojas.Count()).Delete();
    const char* nombres[] = {"A", "B", "C"};
    for (long i = 1; i <= 3; ++i) {
        hojas.Item(i).Name(nombres[i - 1]);
        // The text names its sheet, so a read through the active sheet shows which one answered.
        hojas.Item(i).Range("A1").Value(Variant(std::string("en ") + nombres[i - 1]));
    }
    hojas.Item("A").PageSetup().PrintArea("A1:B2");
    hojas.Item("C").PageSetup().PrintArea("C3:D4");
    return l;
}

TEST(EliminarHoja, LosNombresDeHojaSiguenASuHoja) {
    hoja::Application app;
    hoja::Workbook& l = Libro(app);
    l.Sheets().Item("A").Delete();
    ASSERT_EQ(l.Sheets().Count(), 2);
    EXPECT_EQ(l.Sheets().Item(1).Name(), "B");
    // B now holds the position A had. It must not pick up A's print area, and C must keep its own
    // after moving from third to second.
    EXPECT_EQ(l.Sheets().Item("B").PageSetup().PrintArea(), "");
    EXPECT_EQ(l.Sheets().Item("C").PageSetup().PrintArea(), "$C$3:$D$4");
}

TEST(EliminarHoja, OtraHojaQuedaActiva) {
    struct Caso {
        const char* activa;
        const char* eliminada;
        const char* queda;
    };
    // Deleting the active sheet activates the next one, or the previous one when it was last.
    // Deleting another sheet leaves the active one alone, even when its position shifts, as C's
    // does from 3 to 2 when A goes.
    const Caso casos[] = {{"B", "B", "C"}, {"C", "C", "B"}, {"C", "A", "C"}, {"A", "B", "A"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.activa) + "/" + k.eliminada);
        hoja::Application app;
        hoja::Workbook& l = Libro(app);
        l.Sheets().Item(k.activa).Select();
        l.Sheets().Item(k.eliminada).Delete();
        EXPECT_EQ(app.ActiveSheet().Name(), k.queda);
        EXPECT_EQ(app.Range("A1").Value().Texto(), std::string("en ") + k.queda);
    }
}

TEST(EliminarHoja, LaUltimaHojaVisibleNoSePuedeEliminar) {
    hoja::Application app;
    hoja::Workbook& l = Libro(app);
    l.Sheets().Item("A").Delete();
    // B still exists but is hidden, which leaves C as the only visible sheet.
    l.Sheets().Item("B").Visible(false);
    try {
        l.Sheets().Item("C").Delete();
        FAIL() << "se eliminó la última hoja visible";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), 1004);
    }
    EXPECT_EQ(l.Sheets().Count(), 2);
    // A hidden sheet may go.
    l.Sheets().Item("B").Delete();
    EXPECT_EQ(l.Sheets().Count(), 1);
}

TEST(EliminarHoja, ElLibroGuardadoSeAbreSinLaHoja) {
    const tervoxa::soporte::CarpetaTemporal dir("tervoxa_eliminar");
    const fs::path ruta = dir / "libro.xlsx";
    {
        hoja::Application app;
        hoja::Workbook& l = Libro(app);
        l.Sheets().Item("B").Select();
        // B is active when deleted, so C takes over, and the file must record C at its new
        // position 2 rather than its old 3.
        l.Sheets().Item("B").Delete();
        l.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    }
    hoja::Application app;
    hoja::Workbook& l = app.Workbooks().Open(ruta);
    ASSERT_EQ(l.Sheets().Count(), 2);
    EXPECT_EQ(l.Sheets().Item(1).Name(), "A");
    EXPECT_EQ(l.Sheets().Item(2).Name(), "C");
    EXPECT_EQ(app.ActiveSheet().Name(), "C");
    EXPECT_EQ(l.Sheets().Item("C").Range("A1").Value().Texto(), "en C");
    EXPECT_EQ(l.Sheets().Item("C").PageSetup().PrintArea(), "$C$3:$D$4");
    // A new sheet takes a free part again.
    l.Sheets().Add();
    EXPECT_EQ(l.Sheets().Count(), 3);
}

}  // namespace
