// Workbooks with tables, filters, comments, validation and charts made by
// the model, saved again by LibreOffice, and read back as it wrote them.
#include <cstdlib>

#include "comun.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/textos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// Only soffice: the conversions run without its scripting bridge.
bool HaySoffice() { return soporte::HaySoffice(false); }

// Convert `origen` to xlsx in `destino` with a private LibreOffice profile.
bool Convertir(const std::filesystem::path& origen, const std::filesystem::path& destino) {
    std::string perfil = "file://" + (destino / "perfil").string();
    std::string cmd = "cd '" + destino.string() + "' && timeout 180 soffice -env:UserInstallation=" + perfil +
                      " --headless --convert-to xlsx --outdir '" + (destino / "salida").string() + "' '" +
                      origen.string() + "' >/dev/null 2>&1";
    // True means exit status 0 within 180 seconds: `timeout` stops a hung conversion and returns a
    // nonzero status, which reads as false here. A zero status does not prove that a file was
    // written, so the first test also checks that the result exists.
    return std::system(cmd.c_str()) == 0;
}

// The fixture's sheet is filled, saved and converted, then opened through a second Application, so
// the checks read the converted file and nothing left in memory. The filter on column 3 keeps rows
// 2 and 4 (Ana, Eva) and hides row 3 (Luis); the row and chart checks at the end depend on that.
TEST_F(LibroNuevo, LibreOfficeConservaLoQueElModeloEscribe) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    hoja->Name("EMPLEADOS");
    Llenar(1, 1, {{"Nombre", "Sueldo", "Departamento"},
                  {"Ana", 100.0, "Ventas"},
                  {"Luis", 200.0, "Operaciones"},
                  {"Eva", 150.0, "Ventas"}});
    hoja->Range("A1").AutoFilter(3, Variant("=Ventas"));
    hoja->Range("E2").AddComment("Revisar sueldo");
    hoja->Range("G2:G5").Validation().Add(xlValidateTextLength, xlValidAlertStop, xlEqual, "5");
    auto co = hoja->ChartObjects().Add(hoja->Range("A1:B4"), xlColumnClustered, 300, 10, 300, 200);
    co.Chart().Axes(xlCategory).ReversePlotOrder(true);
    auto ruta = carpeta / "modelo.xlsx";
    libro->SaveAs(ruta);
    // The empty last part yields the folder itself as a path. Convertir writes into its subfolder
    // "salida" and keeps the file name, which is where the next lines look.
    ASSERT_TRUE(Convertir(ruta, carpeta / ""));
    auto salida = carpeta / "salida" / "modelo.xlsx";
    ASSERT_TRUE(std::filesystem::exists(salida));
    Application otra;
    auto& l = otra.Workbooks().Open(salida);
    auto& h = l.Worksheets().Item("EMPLEADOS");
    EXPECT_TRUE(h.AutoFilterMode());
    EXPECT_EQ(h.AutoFilter().Filters().Item(3).Criteria1().Texto(), "=Ventas");
    EXPECT_TRUE(h.Rows(3).Hidden().Booleano());
    ASSERT_TRUE(h.Range("E2").Comment().has_value());
    // Searches for the text instead of comparing the whole note, so anything the editor puts
    // around it does not fail the test.
    EXPECT_NE(h.Range("E2").Comment()->Text().find("Revisar sueldo"), std::string::npos);
    EXPECT_EQ(h.Range("G3").Validation().Type(), xlValidateTextLength);
    EXPECT_EQ(h.Range("G3").Validation().Operator(), xlEqual);
    EXPECT_EQ(h.Range("G3").Validation().Formula1(), "5");
    ASSERT_EQ(h.ChartObjects().Count(), 1);
    EXPECT_EQ(h.ChartObjects().Item(1L).Chart().ChartType(), xlColumnClustered);
    auto g = h.ChartObjects().Item(1L).Chart();
    ASSERT_EQ(g.SeriesCollection().Count(), 1);
    EXPECT_EQ(g.SeriesCollection(1).Name(), "Sueldo");
    // Only the rows the filter leaves visible are plotted (and cached).
    ASSERT_EQ(g.SeriesCollection(1).XValues().size(), 2u);
    // XValues is indexed from 0 while series and items count from 1, so [1] is the second plotted
    // category: Ana, then Eva, with Luis filtered out.
    EXPECT_EQ(TextoDeValor(g.SeriesCollection(1).XValues()[1]), "Eva");
    EXPECT_TRUE(g.Axes(xlCategory).ReversePlotOrder());
}

TEST(InteropObjetos, TablaYGraficoCircularDeLibreOffice) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    Carpeta carpeta;
    // A table and a pie chart with a pulled-out slice made by the model,
    // then saved by LibreOffice: the stored forms it chooses must read the same.
    {
        // This Application lives only inside the block. The one declared after the conversion
        // starts with no workbook in common and must get everything from the converted file.
        Application app;
        app.SheetsInNewWorkbook = 1;
        auto& l = app.Workbooks().Add();
        auto& h = l.Worksheets().Item(1L);
        const char* n[] = {"Mes", "Enero", "Febrero", "Marzo", "Abril"};
        for (long i = 0; i < 5; ++i) {
            h.Cells(i + 1, 1).Value(Variant(n[i]));
            // Row 1 is the header, so i = 0 writes no number here; the other turns put 10, 20, 30
            // and 40 in B2:B5.
            if (i) h.Cells(i + 1, 2).Value(Variant(static_cast<double>(i * 10)));
        }
        h.Cells(1, 2).Value(Variant("Total"));
        auto t = h.ListObjects().Add(h.Range("A1:B5"), "Ventas");
        t.TableStyle("TableStyleDark4");
        t.ShowTableStyleRowStripes(false);
        t.ShowTableStyleColumnStripes(true);
        // The totals row is added below the data: the table grows from A1:B5 to A1:B6 while its
        // data body stays A2:B5. Both addresses are checked after reopening.
        t.ShowTotals(true);
        // The plotted range stops at row 5, before the totals row, so the pie has four slices. A
        // pie's legend lists slices and not series, hence four legend entries for a single series.
        auto c = l.Charts().Add(h.Range("A1:B5"), xlPie, "Circular");
        c.SeriesCollection(1).Points().Item(2).Explosion(30);
        c.HasTitle(true);
        c.ChartTitle().Text("Ventas por mes");
        l.SaveAs(carpeta / "origen.xlsx");
    }
    ASSERT_TRUE(Convertir(carpeta / "origen.xlsx", carpeta / ""));
    Application app;
    auto& l = app.Workbooks().Open(carpeta / "salida" / "origen.xlsx");
    auto& h = l.Worksheets().Item(1L);
    ASSERT_EQ(h.ListObjects().Count(), 1);
    // The table was added as "Ventas" and is looked up in lower case, so this also checks that the
    // lookup ignores case.
    EXPECT_EQ(h.ListObjects().Item("ventas").Range().Address(), "$A$1:$B$6");
    EXPECT_EQ(h.ListObjects().Item(1L).DataBodyRange().Address(), "$A$2:$B$5");
    EXPECT_TRUE(h.ListObjects().Item(1L).ShowTotals());
    // This LibreOffice writes tables without their style information: the
    // style reads empty and neither kind of stripe is shown.
    EXPECT_EQ(h.ListObjects().Item(1L).TableStyle(), "");
    EXPECT_FALSE(h.ListObjects().Item(1L).ShowTableStyleRowStripes());
    EXPECT_FALSE(h.ListObjects().Item(1L).ShowTableStyleColumnStripes());
    // LibreOffice may keep the chart sheet or turn it into an embedded chart.
    std::optional<Chart> g;
    if (l.Charts().Count() == 1) g = l.Charts().Item(1L);
    for (auto& x : l.ListaDeHojas()) {
        // Runs for a chart found on a worksheet when no chart sheet was kept. The `!g` test makes
        // the first chart found win, and chart sheets are passed over because the line above has
        // already dealt with them.
        if (!g && !x->EsHojaDeGrafico() && x->ChartObjects().Count() > 0) g = x->ChartObjects().Item(1L).Chart();
    }
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->ChartType(), xlPie);
    EXPECT_EQ(g->SeriesCollection(1).Points().Count(), 4);
    EXPECT_EQ(g->SeriesCollection(1).Points().Item(2).Explosion(), 30);
    EXPECT_EQ(g->ChartTitle().Text(), "Ventas por mes");
    EXPECT_EQ(g->Legend().LegendEntries().Count(), 4);
}

TEST_F(LibroNuevo, LibreOfficeConservaNotasEnlacesYProteccion) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    hoja->Name("Hoja1");
    for (long r = 1; r <= 60; ++r) hoja->Cells(r, 1).Value(Variant(static_cast<double>(r)));
    hoja->Range("B2").AddComment("Siempre visible").Visible(true);
    hoja->Range("B4").AddComment("Oculta");
    hoja->Hyperlinks().Add(hoja->Range("C2"), "http://www.ejemplo.com/");
    hoja->PageSetup().PrintArea("A2:E22");
    hoja->PageSetup().LeftHeader("&A");
    hoja->HPageBreaks().Add(hoja->Range("A11"));
    for (int i = 0; i < 3; ++i) hoja->Range("I2:I31").FormatConditions().Add(xlCellValue, xlGreater, std::to_string(i));
    hoja->Range("G3:G18").Validation().Add(xlValidateList, xlValidAlertStop, xlBetween, "ALCANZADO,NO ALCANZADO");
    hoja->Range("D1:D3").Locked(false);
    // Protection comes after the edits to the sheet: once it is on, changing a locked cell raises
    // error 1004. Nothing but the workbook's final mark and the save follows it.
    hoja->Protect("PRISMA");
    libro->Final(true);
    auto ruta = carpeta / "vista.xlsx";
    libro->SaveAs(ruta);
    ASSERT_TRUE(Convertir(ruta, carpeta / ""));
    Application otra;
    auto& l = otra.Workbooks().Open(carpeta / "salida" / "vista.xlsx");
    auto& h = l.Worksheets().Item("Hoja1");
    ASSERT_TRUE(h.Range("B2").Comment().has_value());
    EXPECT_TRUE(h.Range("B2").Comment()->Visible());
    EXPECT_FALSE(h.Range("B4").Comment()->Visible());
    EXPECT_EQ(h.Comments().Count(), 2);
    ASSERT_EQ(h.Hyperlinks().Count(), 1);
    EXPECT_EQ(h.Hyperlinks().Item(1).Address(), "http://www.ejemplo.com/");
    EXPECT_EQ(h.PageSetup().PrintArea(), "$A$2:$E$22");
    EXPECT_EQ(h.PageSetup().LeftHeader(), "&A");
    EXPECT_EQ(h.HPageBreaks().Count(), 1);
    // The three rules share one range and differ in their limits (0, 1 and 2), so a count of 3 at
    // an inner cell shows that the editor did not merge or drop them.
    EXPECT_EQ(h.Range("I5").FormatConditions().Count(), 3);
    EXPECT_EQ(h.Range("G10").Validation().Type(), xlValidateList);
    EXPECT_EQ(h.Range("G10").Validation().Formula1(), "ALCANZADO,NO ALCANZADO");
    EXPECT_TRUE(h.ProtectContents());
    EXPECT_FALSE(h.Range("D2").Locked().Booleano());
    // The wrong password must raise 1004 and leave the sheet protected. The right one on the next
    // line is called bare, so an error there would fail the test.
    EXPECT_EQ(NumeroDeError([&] { h.Unprotect("otra"); }), 1004);
    h.Unprotect("PRISMA");
    EXPECT_TRUE(l.Final());
}

TEST_F(LibroNuevo, LibreOfficeConservaFormasConectoresYBiseles) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    auto sh = hoja->Shapes();
    auto a = sh.AddShape(63, 50, 50, 100, 60);  // decision
    a.Name("9 Flowchart: Decision");
    auto b = sh.AddShape(73, 300, 50, 60, 60);  // connector
    b.Name("10 Flowchart: Connector");
    auto c = sh.AddConnector(msoConnectorStraight, 150, 80, 300, 80);
    // The line's ends already lie on the shapes: the first spans x 50 to 150 and y 50 to 110, so
    // (150, 80) is the middle of its right edge, and (300, 80) is the middle of the second one's
    // left edge.
    c.ConnectorFormat().BeginConnect(a, 4);
    c.ConnectorFormat().EndConnect(b, 2);
    c.Line().Weight(3);
    auto d = sh.AddShape(msoShapeRectangle, 50, 200, 80, 40);
    d.ThreeD().BevelTopType(msoBevelCross);
    d.Texto("Con bisel");
    // A picture with a link: its size and link must survive the editor.
    {
        // The length is passed explicitly because the data holds zero bytes: built from the bare
        // literal, the string would end at the first of them.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91\x68\x36"
                        "\0\0\0\x0cIDATx\x9c\x63\xf8\xcf\xc0\0\0\x03\x01\x01\0\xc9\xfe\x92\xef\0\0\0\0IEND\xae\x42\x60\x82", 69);
        std::ofstream(carpeta / "i.png", std::ios::binary) << png;
    }
    // Width and height are given instead of taken from the image, so reading 86.25 by 142.5 back
    // shows that the stored size was kept.
    auto img = sh.AddPicture(carpeta / "i.png", 400, 200, 86.25, 142.5);
    img.Name("Picture 2");
    hoja->Hyperlinks().Add(img, "mailto:rh@empresa.com");
    auto ruta = carpeta / "formas.xlsx";
    libro->SaveAs(ruta);
    ASSERT_TRUE(Convertir(ruta, carpeta / ""));
    Application otra;
    auto& l = otra.Workbooks().Open(carpeta / "salida" / "formas.xlsx");
    auto s2 = l.Worksheets().Item(1L).Shapes();
    ASSERT_EQ(s2.Count(), 5);
    auto pic = s2.Item("Picture 2");
    EXPECT_EQ(pic.Type(), msoPicture);
    EXPECT_NEAR(pic.Width(), 86.25, 0.1);
    EXPECT_NEAR(pic.Height(), 142.5, 0.1);
    EXPECT_EQ(pic.Hyperlink().Address(), "mailto:rh@empresa.com");
    EXPECT_EQ(l.Worksheets().Item(1L).Hyperlinks().Count(), 1);
    EXPECT_EQ(s2.Item("9 Flowchart: Decision").AutoShapeType(), 63);
    // Items follow the order in which the shapes were added: the decision, the circle, the
    // connecting line, the rectangle and the picture. Position 3 is therefore the line, and
    // position 4 the rectangle with the bevel.
    auto x = s2.Item(3L);
    EXPECT_TRUE(x.Connector());
    EXPECT_NEAR(x.Line().Weight(), 3.0, 0.01);
    // Rows keep the height the model pinned; widths follow the editor's own
    // column metrics, so only the vertical geometry is compared.
    EXPECT_NEAR(s2.Item(1L).Top(), 50.0, 0.5);
    EXPECT_NEAR(s2.Item(1L).Height(), 60.0, 0.5);
    EXPECT_EQ(s2.Item(4L).Texto(), "Con bisel");
    EXPECT_EQ(s2.Item(4L).ThreeD().BevelTopType(), msoBevelCross);
    // This LibreOffice does not write which shapes a connector joins: a
    // connector drawn or kept there reads as not connected.
    EXPECT_FALSE(x.ConnectorFormat().BeginConnected());
}

TEST_F(LibroNuevo, LibreOfficeConservaFiltrosPorColorDeFuente) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    Llenar(1, 1, {{"Nombre", "Área"}, {"Ana", "A"}, {"Luis", "B"}, {"Eva", "A"}});
    auto& est = libro->Estilo();
    // The value returned goes into the cell's "s" attribute, which holds an index into the cell
    // formats, so it must be a format that uses the new font and not the font's own index.
    long rojo = est.NuevaFuente(0, [](pugi::xml_node f) {
        // The theme reference is removed before the RGB value is added, so that the colour has a
        // single source. FFFF0000 is opaque red, the same colour as Rgb(255, 0, 0) in the second
        // filter.
        f.child("color").remove_attribute("theme");
        f.child("color").append_attribute("rgb") = "FFFF0000";
    });
    hoja->CrearCelda(3, 1).append_attribute("s") = rojo;
    hoja->Range("A1").AutoFilter(1, Variant(), xlFilterAutomaticFontColor);
    // Filters on different columns combine. Column 2 has no red cell, so this one matches no row;
    // what matters for the round trip is that its operator and colour come back.
    hoja->Range("A1").AutoFilter(2, Variant(Rgb(255, 0, 0)), xlFilterFontColor);
    EXPECT_TRUE(hoja->Rows(3).Hidden().Booleano());  // red font: not automatic
    auto ruta = carpeta / "colores.xlsx";
    libro->SaveAs(ruta);
    ASSERT_TRUE(Convertir(ruta, carpeta / ""));
    Application otra;
    auto& l = otra.Workbooks().Open(carpeta / "salida" / "colores.xlsx");
    auto f = l.Worksheets().Item(1L).AutoFilter().Filters();
    EXPECT_EQ(f.Item(1).Operator(), xlFilterAutomaticFontColor);
    EXPECT_EQ(f.Item(2).Operator(), xlFilterFontColor);
    EXPECT_EQ(Num(f.Item(2).Criteria1()), Rgb(255, 0, 0));
}

}  // namespace
