/*
 * Checks that deleting sheets and editing custom document properties still hold after the workbook
 * is written to disk. Two of the tests change a workbook in one application, save it through the
 * fixture and read it from a second application, so what they check comes from the saved file. The
 * remaining test stays in memory and covers a deletion that must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "office/sheet/modelo.hpp"
#include "office/sheet/propiedades.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

class LibroEnDisco : public ::testing::Test {
protected:
    // Saves the active workbook and opens it again in a fresh application.
    hoja::Workbook& Reabre(hoja::Application& app, hoja::Application& otra) {
        // The file is written before `otra` opens it. The reference returned belongs to `otra`, so
        // the caller must keep that application alive while using it.
        app.ActiveWorkbook().SaveAs(dir / "libro.xlsx");
        hoja::Workbook& l = otra.Workbooks().Open(dir / "libro.xlsx");
        l.Activate();
        return l;
    }
    const soporte::CarpetaTemporal dir{"tervoxa_borrado"};
};

TEST_F(LibroEnDisco, BorrarUnaHojaLaQuitaDelArchivoYMueveLaHojaActiva) {
    hoja::Application app;
    app.SheetsInNewWorkbook = 3;
    hoja::Workbook& libro = app.Workbooks().Add();
    libro.Sheets().Item(1).Name("Uno");
    libro.Sheets().Item(2).Name("Dos");
    libro.Sheets().Item(3).Name("Tres");
    libro.Sheets().Item(3).Range("A1").Value(Variant(7L));
    // The name points at the third sheet, which becomes the second after the deletion; it has to
    // follow the sheet and not the position.
    libro.Names().Add("Total", "=Tres!$A$1");
    // Selecting Dos makes it the active sheet, so deleting it forces the workbook to choose
    // another one.
    libro.Sheets().Item("Dos").Select();
    libro.Sheets().Item("Dos").Delete();
    ASSERT_EQ(libro.Sheets().Count(), 2);
    EXPECT_EQ(libro.ActiveSheet().Name(), "Tres");  // the next one took over

    hoja::Application otra;
    hoja::Workbook& leido = Reabre(app, otra);
    ASSERT_EQ(leido.Sheets().Count(), 2);
    EXPECT_EQ(leido.Sheets().Item(2).Name(), "Tres");
    EXPECT_EQ(CLng(leido.Sheets().Item(2).Range("A1").Value()), 7);
    EXPECT_EQ(CLng(leido.Names().Item("Total").RefersToRange().Value()), 7);
    EXPECT_EQ(leido.ActiveSheet().Name(), "Tres");
}

TEST_F(LibroEnDisco, LaUltimaHojaVisibleNoSeBorra) {
    hoja::Application app;
    app.SheetsInNewWorkbook = 2;
    hoja::Workbook& libro = app.Workbooks().Add();
    // With the second sheet hidden, the first is the last visible one, although the workbook still
    // counts two.
    libro.Sheets().Item(2).Visible(false);
    try {
        libro.Sheets().Item(1).Delete();
        FAIL() << "the last visible sheet was deleted";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::DefinidoPorAplicacion);
    }
    EXPECT_EQ(libro.Sheets().Count(), 2);
}

TEST_F(LibroEnDisco, PropiedadesPersonalizadasConSuTipoTrasGuardar) {
    hoja::Application app;
    app.SheetsInNewWorkbook = 1;
    hoja::Workbook& libro = app.Workbooks().Add();
    hoja::AgregaPropiedadPersonalizada(libro, "Texto", Variant("uno"));
    hoja::AgregaPropiedadPersonalizada(libro, "Entero", Variant(42L));
    hoja::AgregaPropiedadPersonalizada(libro, "Real", Variant(2.5));
    hoja::AgregaPropiedadPersonalizada(libro, "Si", Variant(true));
    // Names are compared without case, so this replaces the value of "Texto" and keeps its place
    // and spelling. Five calls thus leave four entries, and removing "REAL" leaves three: Texto,
    // Entero, Si.
    hoja::AgregaPropiedadPersonalizada(libro, "texto", Variant("dos"));  // same name: new value
    hoja::BorraPropiedadPersonalizada(libro, "REAL");

    hoja::Application otra;
    const auto p = Reabre(app, otra).CustomDocumentProperties();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].first, "Texto");
    EXPECT_EQ(CStr(p[0].second), "dos");
    // The kind has to survive the file too: 42 returns as a Long, not as a Double or a text.
    EXPECT_EQ(p[1].second.Tipo(), TipoVariant::Long);
    EXPECT_EQ(CLng(p[1].second), 42);
    EXPECT_TRUE(p[2].second.EsBooleano());
    EXPECT_TRUE(p[2].second.Booleano());
}

}  // namespace
