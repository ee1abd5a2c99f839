// Charts: a 3-D pie chart sheet, a doughnut with one exploded point, a
// column chart and a pie with its labels, each read back after saving;
// and charts as another writer stores them.
#include "comun.hpp"
#include "office/sheet/textos.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// Builds charts over one small worksheet and checks the properties they report before and after
// the workbook is saved. SetUp fills A1:C10 for each test: a header row, then nine rows with a
// name, 10 to 90 in column B and 100 down to 92 in column C, so row 10 holds Iota, 90 and 92. The
// round-trip tests make a chart, change it, call Reabrir and fetch the chart again through libro
// or hoja before reading it. The last test skips saving and puts chart XML straight into the
// chart's part. Textos turns lists of values into text, so that numbers and names compare the same
// way.
class Graficos : public LibroNuevo {
protected:
    void SetUp() override {
        LibroNuevo::SetUp();
        hoja->Name("Estadisticas de vehículos");
        Llenar(1, 1, {{"Marca", "Ventas", "Meta"}});
        const char* marcas[] = {"Alfa", "Beta", "Gama", "Delta", "Épsilon", "Zeta", "Eta", "Theta", "Iota"};
        for (long i = 0; i < 9; ++i) {
            Llenar(2 + i, 1, {{marcas[i], static_cast<double>(10 * (i + 1)), static_cast<double>(100 - i)}});
        }
        hoja->Range("B2:B10").NumberFormat("#,##0.00");
    }
    std::vector<std::string> Textos(const std::vector<Variant>& v) {
        std::vector<std::string> r;
        for (auto& x : v) r.push_back(TextoDeValor(x));
        return r;
    }
};

TEST_F(Graficos, CircularTridimensionalEnHojaDeGrafico) {
    EXPECT_EQ(libro->Charts().Count(), 0);
    // A1:B10 gives one series: B1 becomes its name, A2:A10 the categories and B2:B10 the nine
    // values.
    auto c = libro->Charts().Add(hoja->Range("A1:B10"), xl3DPie, "Gráfico circular");
    EXPECT_FALSE(c.HasTitle());
    // A chart has no title object until HasTitle(true), so asking for it earlier raises 1004.
    EXPECT_EQ(NumeroDeError([&] { c.ChartTitle(); }), 1004);
    c.HasTitle(true);
    c.ChartTitle().Text("% Automóviles");
    c.Select();
    EXPECT_EQ(app.ActiveChart().Name(), "Gráfico circular");

    Reabrir();
    ASSERT_EQ(libro->Charts().Count(), 1);
    // The chart sheet counts among Sheets but not among Worksheets, hence 2 here and 1 on the next
    // check.
    EXPECT_EQ(libro->Sheets().Count(), 2);
    EXPECT_EQ(libro->Worksheets().Count(), 1);
    // Lookup by name ignores case, the accented letter included, while Name() keeps the spelling
    // given at creation.
    auto g = libro->Charts().Item("GRÁFICO CIRCULAR");
    EXPECT_EQ(g.Name(), "Gráfico circular");
    EXPECT_EQ(g.ChartType(), xl3DPie);
    EXPECT_TRUE(g.HasTitle());
    EXPECT_EQ(g.ChartTitle().Text(), "% Automóviles");
    EXPECT_EQ(g.Legend().LegendEntries().Count(), 9);  // one entry per slice
    auto s = g.SeriesCollection(1);
    EXPECT_EQ(s.Name(), "Ventas");
    EXPECT_EQ(Textos(s.XValues()).front(), "Alfa");
    EXPECT_EQ(Textos(s.XValues()).back(), "Iota");
    // The vector counts from 0, so index 2 is the third data row: 10 * (2 + 1) = 30. Points().Item
    // below counts from 1.
    EXPECT_EQ(Textos(s.Values())[2], "30");
    EXPECT_EQ(s.Points().Count(), 9);
    EXPECT_EQ(s.Points().Item(4).Explosion(), 0);
    // A pie has no axes and this one has a single series, so both requests raise 1004; a missing
    // member of the Charts collection raises 9 instead.
    EXPECT_EQ(NumeroDeError([&] { g.Axes(xlCategory); }), 1004);
    EXPECT_EQ(NumeroDeError([&] { g.SeriesCollection(2); }), 1004);
    EXPECT_EQ(NumeroDeError([&] { libro->Charts().Item(2L); }), 9);
    libro->Charts().Item(1L).Select();
    EXPECT_EQ(app.ActiveChart().ChartType(), xl3DPie);
}

TEST_F(Graficos, AnilloConUnSectorSeparado) {
    auto co = hoja->ChartObjects().Add(hoja->Range("A1:B10"), xlDoughnut, 200, 20, 300, 200);
    EXPECT_EQ(hoja->ChartObjects().Count(), 1);
    auto c = co.Chart();
    EXPECT_EQ(c.ChartType(), xlDoughnut);
    // The explosion is set on point 1 alone, and after reopening point 2 must still read 0.
    c.SeriesCollection(1).Points().Item(1).Explosion(25);
    // One pulled-out point does not make the chart an exploded type.
    EXPECT_EQ(c.ChartType(), xlDoughnut);
    c.HasTitle(true);
    c.ChartTitle().Text("Objetivos Alcanzados");

    Reabrir();
    auto g = hoja->ChartObjects().Item(1L).Chart();
    EXPECT_EQ(g.ChartType(), xlDoughnut);
    EXPECT_EQ(g.ChartTitle().Text(), "Objetivos Alcanzados");
    EXPECT_EQ(g.Legend().LegendEntries().Count(), 9);
    EXPECT_EQ(Textos(g.SeriesCollection(1).Values()).back(), "90");
    auto pts = g.SeriesCollection(1).Points();
    ASSERT_EQ(pts.Count(), 9);
    EXPECT_EQ(pts.Item(1).Explosion(), 25);
    EXPECT_EQ(pts.Item(2).Explosion(), 0);
    EXPECT_EQ(NumeroDeError([&] { pts.Item(10); }), 1004);
    EXPECT_EQ(hoja->Shapes().Item(1L).Type(), msoChart);
    // An embedded chart's name is the sheet name, a space and the name of the object that holds
    // it.
    EXPECT_EQ(g.Name(), "Estadisticas de vehículos " + hoja->ChartObjects().Item(1L).Name());
    // Reopening leaves no chart active, which raises 91. This check has to come before the Select
    // below, which makes the chart active.
    EXPECT_EQ(NumeroDeError([&] { app.ActiveChart(); }), 91);
    hoja->ChartObjects().Item(1L).Select();
    EXPECT_EQ(app.ActiveChart().Name(), g.Name());

    // Changing to the exploded type pulls out the whole series: point 5, never set by hand, now
    // reads 25.
    g.ChartType(xlDoughnutExploded);
    EXPECT_EQ(g.ChartType(), xlDoughnutExploded);
    EXPECT_EQ(g.SeriesCollection(1).Points().Item(5).Explosion(), 25);
    EXPECT_EQ(g.ChartTitle().Text(), "Objetivos Alcanzados");  // the title survives a change of type
}

TEST_F(Graficos, ColumnasConEjesYEstilo) {
    // Column C adds a second series. Columns get one legend entry per series, so nine rows still
    // give 2 entries, where the doughnut gives 9.
    auto co = hoja->ChartObjects().Add(hoja->Range("A1:C10"), xlColumnClustered, 0, 0, 400, 300);
    auto c = co.Chart();
    EXPECT_EQ(c.ChartType(), xlColumnClustered);
    // These checks pin the starting values: style 2, normal category order and the cells' number
    // format. The changes below all differ from them, so a setting lost on saving cannot pass as a
    // default.
    EXPECT_EQ(c.ChartStyle(), 2);
    EXPECT_EQ(c.SeriesCollection().Count(), 2);
    EXPECT_EQ(c.Legend().LegendEntries().Count(), 2);  // one entry per series
    EXPECT_FALSE(c.Axes(xlCategory).ReversePlotOrder());
    EXPECT_EQ(c.Axes(xlValue).TickLabels().NumberFormat(), "#,##0.00");  // linked to the source cells
    c.Axes(xlCategory).ReversePlotOrder(true);
    c.Axes(xlValue).TickLabels().NumberFormat("#,##0");
    c.ChartStyle(32);
    c.HasTitle(true);
    c.ChartTitle().Text("Ventas y metas");

    Reabrir();
    auto g = hoja->ChartObjects().Item(1L).Chart();
    EXPECT_EQ(g.ChartStyle(), 32);
    EXPECT_EQ(g.ChartTitle().Text(), "Ventas y metas");
    EXPECT_EQ(g.Legend().LegendEntries().Count(), 2);
    EXPECT_EQ(g.SeriesCollection(2).Name(), "Meta");
    EXPECT_EQ(Textos(g.SeriesCollection(2).Values()).back(), "92");
    EXPECT_EQ(g.SeriesCollection(1).Points().Item(3).Explosion(), 0);
    // Removing the legend has to follow the count of its entries above, because from here on
    // Legend() raises 1004.
    g.HasLegend(false);
    EXPECT_TRUE(g.Axes(xlCategory).ReversePlotOrder());
    EXPECT_EQ(g.Axes(xlValue).TickLabels().NumberFormat(), "#,##0");
    EXPECT_EQ(NumeroDeError([&] { g.Legend(); }), 1004);
    EXPECT_EQ(NumeroDeError([&] { g.ChartStyle(49); }), 1004);
    // Each change of type must keep the reversed category axis set before saving. The list ends
    // with xlColumnClustered, so the chart goes back to its first type.
    for (long t : {xlColumnStacked, xlColumnStacked100, xlBarClustered, xlBarStacked, xlBarStacked100, xlColumnClustered}) {
        g.ChartType(t);
        EXPECT_EQ(g.ChartType(), t);
        EXPECT_TRUE(g.Axes(xlCategory).ReversePlotOrder());
    }
    // Changing this chart to a scatter type is refused with 1004.
    EXPECT_EQ(NumeroDeError([&] { g.ChartType(xlXYScatter); }), 1004);
}

TEST_F(Graficos, CircularConRotulosYSectorSeparado) {
    auto c = libro->Charts().Add(hoja->Range("A1:B6"), xlPie, "Ventas");
    EXPECT_EQ(c.ChartType(), xlPie);
    // Literal categories replace the reference to A2:A6. They are doubles, yet must come back as
    // "1997" and not with decimals.
    c.SeriesCollection(1).XValues(std::vector<Variant>{1997.0, 1998.0, 1999.0, 2000.0, 2001.0});
    c.SeriesCollection(1).Points().Item(1).Explosion(20);
    c.HasTitle(true);
    c.ChartTitle().Text("Ventas por año");
    Reabrir();
    auto g = libro->Charts().Item(1L);
    EXPECT_EQ(g.ChartType(), xlPie);
    EXPECT_EQ(g.ChartTitle().Text(), "Ventas por año");
    EXPECT_EQ(g.Legend().LegendEntries().Count(), 5);
    EXPECT_EQ(Textos(g.SeriesCollection(1).Values()), (std::vector<std::string>{"10", "20", "30", "40", "50"}));
    EXPECT_EQ(Textos(g.SeriesCollection(1).XValues()), (std::vector<std::string>{"1997", "1998", "1999", "2000", "2001"}));
    EXPECT_EQ(g.SeriesCollection(1).Points().Item(1).Explosion(), 20);
    // Categories can go back from literal values to a cell range; the range leaves out the header,
    // so the first one is A2, Alfa.
    g.SeriesCollection(1).XValues(hoja->Range("A2:A6"));
    EXPECT_EQ(Textos(g.SeriesCollection(1).XValues()).front(), "Alfa");
    g.ChartType(xlPieExploded);
    EXPECT_EQ(g.ChartType(), xlPieExploded);
    g.ChartType(xl3DPieExploded);
    EXPECT_EQ(g.ChartType(), xl3DPieExploded);
}

// Charts as another writer leaves them: a newer style number, an exploded
// series, a deleted legend entry, a rich-text title, a category reference
// without a cache, and a value axis with its own format.
TEST_F(Graficos, GraficosComoLosGuardaOtroEditor) {
    // This chart only provides the sheet and the part; each case below overwrites that part's XML,
    // and c.Parte() says where to write.
    auto c = libro->Charts().Add(hoja->Range("A1:B4"), xlPie, "DRAMA");
    const std::string cab =
        "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "xmlns:c14=\"http://schemas.microsoft.com/office/drawing/2007/8/2/chart\">";
    // The category reference has no cache while the values carry one. %EXPL% marks where a case
    // may add an explosion for the whole series.
    const std::string serie =
        "<c:ser><c:idx val=\"0\"/><c:order val=\"0\"/><c:tx><c:v>Serie A</c:v></c:tx>%EXPL%"
        "<c:cat><c:strRef><c:f>'Estadisticas de vehículos'!$A$2:$A$4</c:f></c:strRef></c:cat>"
        "<c:val><c:numRef><c:f>'Estadisticas de vehículos'!$B$2:$B$4</c:f><c:numCache><c:formatCode>General</c:formatCode>"
        "<c:ptCount val=\"3\"/><c:pt idx=\"0\"><c:v>10</c:v></c:pt><c:pt idx=\"1\"><c:v>20</c:v></c:pt><c:pt idx=\"2\"><c:v>30</c:v></c:pt>"
        "</c:numCache></c:numRef></c:val></c:ser>";
    // One chart's XML with the type, style, number of legend entries and title it must report.
    struct Caso {
        std::string xml;
        long tipo, estilo, entradas;
        const char* titulo;
    };
    // Puts the series into the body and wraps it in the root element. The lengths 6 and 5 are
    // those of %EXPL% and %SER%; a body without %SER% would make replace throw. An empty expl just
    // removes its marker.
    auto con = [&](std::string cuerpo, const std::string& expl) {
        auto p = cuerpo.find("%SER%");
        std::string s = serie;
        s.replace(s.find("%EXPL%"), 6, expl);
        cuerpo.replace(p, 5, s);
        return cab + cuerpo + "</c:chartSpace>";
    };
    // The first case takes style 32 from the fallback, joins the runs "Dra" and "ma", and has 3
    // slices less 1 deleted entry = 2. In the other two an empty title element yields the series
    // name, and the third, with no style element, reports 2.
    const Caso casos[] = {
        {con("<mc:AlternateContent><mc:Choice Requires=\"c14\"><c14:style val=\"132\"/></mc:Choice>"
             "<mc:Fallback><c:style val=\"32\"/></mc:Fallback></mc:AlternateContent>"
             "<c:chart><c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>Dra</a:t></a:r><a:r><a:t>ma</a:t></a:r></a:p></c:rich></c:tx></c:title>"
             "<c:plotArea><c:pieChart><c:varyColors val=\"1\"/>%SER%</c:pieChart></c:plotArea>"
             "<c:legend><c:legendPos val=\"r\"/><c:legendEntry><c:idx val=\"1\"/><c:delete val=\"1\"/></c:legendEntry></c:legend></c:chart>",
             "<c:explosion val=\"12\"/>"),
         xlPieExploded, 32, 2, "Drama"},
        {con("<c:style val=\"5\"/><c:chart><c:title/><c:plotArea><c:barChart><c:barDir val=\"bar\"/><c:grouping val=\"stacked\"/>%SER%"
             "<c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart>"
             "<c:catAx><c:axId val=\"1\"/><c:scaling><c:orientation val=\"maxMin\"/></c:scaling><c:crossAx val=\"2\"/></c:catAx>"
             "<c:valAx><c:axId val=\"2\"/><c:scaling/><c:numFmt formatCode=\"0.0%\" sourceLinked=\"0\"/><c:crossAx val=\"1\"/></c:valAx>"
             "</c:plotArea><c:legend/></c:chart>",
             ""),
         xlBarStacked, 5, 1, "Serie A"},
        {con("<c:chart><c:title/><c:plotArea><c:pie3DChart>%SER%</c:pie3DChart></c:plotArea><c:legend/></c:chart>", ""),
         xl3DPie, 2, 3, "Serie A"},
    };
    for (auto& caso : casos) {
        PonerXml(*libro, c.Parte(), caso.xml);
        auto g = libro->Charts().Item("drama");
        EXPECT_EQ(g.ChartType(), caso.tipo) << caso.xml;
        EXPECT_EQ(g.ChartStyle(), caso.estilo) << caso.xml;
        EXPECT_EQ(g.Legend().LegendEntries().Count(), caso.entradas) << caso.xml;
        EXPECT_EQ(g.ChartTitle().Text(), caso.titulo) << caso.xml;
        // Categories without a cache are read from the cells.
        EXPECT_EQ(Textos(g.SeriesCollection(1).XValues()), (std::vector<std::string>{"Alfa", "Beta", "Gama"}));
        // The explosion belongs to the series, so point 2 reports 12 although no element describes
        // that point.
        EXPECT_EQ(g.SeriesCollection(1).Points().Item(2).Explosion(), caso.tipo == xlPieExploded ? 12 : 0);
    }
    // A damaged count does not make the model allocate for it.
    std::string danado = casos[2].xml;
    // The search text is longer than needed to replace: only its first 20 characters, the ptCount
    // element, are exchanged. The count then claims two billion points while the cache and the
    // range still have three.
    danado.replace(danado.find("<c:ptCount val=\"3\"/><c:pt idx=\"0\"><c:v>10"), 20, "<c:ptCount val=\"2000000000\"/>");
    PonerXml(*libro, c.Parte(), danado);
    EXPECT_EQ(libro->Charts().Item(1L).SeriesCollection(1).Points().Count(), 3);
    PonerXml(*libro, c.Parte(), casos[1].xml);
    auto g = libro->Charts().Item(1L);
    EXPECT_TRUE(g.Axes(xlCategory).ReversePlotOrder());
    EXPECT_EQ(g.Axes(xlValue).TickLabels().NumberFormat(), "0.0%");
    // g was fetched before this XML was written and must work on the new content. Here the style
    // sits inside AlternateContent, and the 40 just set must win over both the 132 and the 32
    // stored there.
    PonerXml(*libro, c.Parte(), casos[0].xml);
    g.ChartStyle(40);
    EXPECT_EQ(g.ChartStyle(), 40);
}

}  // namespace
