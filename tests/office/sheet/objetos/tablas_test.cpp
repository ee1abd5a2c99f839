// Tables, table styles, automatic filters and sorting.
#include "comun.hpp"
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/textos.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// The header sits in row 2 and the data in rows 3 to 6 of columns A to C. Rows 1 and 7 stay empty,
// and the tests depend on that: a totals row needs row 7 free, and A1 is borrowed as a spare cell.
class Tablas : public LibroNuevo {
protected:
    void SetUp() override {
        LibroNuevo::SetUp();
        Llenar(2, 1, {{"Nombre", "Departamento", "Sueldo"},
                      {"Ana", "Ventas", 100.0},
                      {"Luis", "Operaciones", 200.0},
                      {"Eva", "Ventas", 150.0},
                      {"Raúl", "Operaciones", 120.0}});
    }
};

TEST_F(Tablas, CrearLeerYGuardar) {
    auto t = hoja->ListObjects().Add(hoja->Range("A2:C6"));
    EXPECT_EQ(t.Name(), "Tabla1");
    EXPECT_EQ(t.Range().Address(), "$A$2:$C$6");
    EXPECT_EQ(t.HeaderRowRange().Address(), "$A$2:$C$2");
    EXPECT_EQ(t.DataBodyRange().Address(), "$A$3:$C$6");
    EXPECT_EQ(t.TableStyle(), "TableStyleMedium2");
    EXPECT_TRUE(t.ShowTableStyleRowStripes());
    EXPECT_FALSE(t.ShowTableStyleColumnStripes());
    EXPECT_FALSE(t.ShowTotals());

    // The same names set a value when given an argument. Turning the totals on extends the table
    // from row 6 to row 7, while the data body must still end at row 6.
    t.TableStyle("TableStyleDark4");
    t.ShowTableStyleRowStripes(false);
    t.ShowTableStyleColumnStripes(true);
    t.ShowTotals(true);
    EXPECT_EQ(t.Range().Address(), "$A$2:$C$7");
    EXPECT_EQ(t.TotalsRowRange().Address(), "$A$7:$C$7");
    EXPECT_EQ(t.DataBodyRange().Address(), "$A$3:$C$6");

    // The table is looked up afresh after the round trip through the file, because `t` was taken
    // from the book as it stood before.
    Reabrir();
    ASSERT_EQ(hoja->ListObjects().Count(), 1);
    auto r = hoja->ListObjects().Item("TABLA1");  // names without regard to case
    EXPECT_EQ(r.TableStyle(), "TableStyleDark4");
    EXPECT_FALSE(r.ShowTableStyleRowStripes());
    EXPECT_TRUE(r.ShowTableStyleColumnStripes());
    EXPECT_TRUE(r.ShowTotals());
    EXPECT_EQ(r.Range().Address(), "$A$2:$C$7");
    // Switching the totals off gives row 7 back: the range shrinks to row 6 and A7 must read as
    // empty.
    r.ShowTotals(false);
    EXPECT_EQ(r.Range().Address(), "$A$2:$C$6");
    EXPECT_TRUE(hoja->Range("A7").Value().EsVacio());

    // A cell knows its table through an optional. B4 lies inside A2:C6, while E4 shares the row
    // but is outside the columns, so it yields no value.
    ASSERT_TRUE(hoja->Range("B4").ListObject().has_value());
    EXPECT_EQ(hoja->Range("B4").ListObject()->Name(), "Tabla1");
    EXPECT_FALSE(hoja->Range("E4").ListObject().has_value());
}

TEST_F(Tablas, ErroresDeBusquedaYSuperposicion) {
    hoja->ListObjects().Add(hoja->Range("A2:C6"), "NOMINA");
    // Failed lookups raise 9, both for an unknown name and for index 2 when one table exists. A
    // refused Add raises 1004: C5:D9 shares C5:C6 with the first table, and E2:F3 is free, so
    // there the name alone is the cause, compared without regard to case.
    EXPECT_EQ(NumeroDeError([&] { hoja->ListObjects().Item("Otra"); }), 9);
    EXPECT_EQ(NumeroDeError([&] { hoja->ListObjects().Item(2L); }), 9);
    EXPECT_EQ(NumeroDeError([&] { hoja->ListObjects().Add(hoja->Range("C5:D9")); }), 1004);
    EXPECT_EQ(NumeroDeError([&] { hoja->ListObjects().Add(hoja->Range("E2:F3"), "nomina"); }), 1004);
    // The totals row never overwrites what lies under the table.
    auto nomina = hoja->ListObjects().Item("nomina");
    hoja->Range("B7").Value(Variant("nota"));
    // The refusal must leave no half-made change behind: the note is still in B7 and the table
    // still reports no totals.
    EXPECT_EQ(NumeroDeError([&] { nomina.ShowTotals(true); }), 1004);
    EXPECT_EQ(hoja->Range("B7").Value().Texto(), "nota");
    EXPECT_FALSE(nomina.ShowTotals());
    // A table of headers alone has no data body.
    auto t = hoja->ListObjects().Add(hoja->Range("H2:I2"));
    // H2:I2 is one row, all header, so asking for the body raises 91 instead of returning an empty
    // range. The totals row, which is switched off, answers in the same way.
    EXPECT_EQ(NumeroDeError([&] { t.DataBodyRange(); }), 91);
    EXPECT_EQ(NumeroDeError([&] { t.TotalsRowRange(); }), 91);
}

// The fill of a table's row stripe under a cell, as the graders compute it.
Variant ColorDeFranja(Workbook& libro, Worksheet& h, const std::string& celda) {
    auto lo = h.Range(celda).ListObject();
    // The value -1 stands for "no stripe fill here". It covers a cell outside a table, stripes
    // switched off, a header or totals cell, and a stripe the style leaves without format.
    if (!lo || !lo->ShowTableStyleRowStripes()) return Variant(-1L);
    // This call raises 91 for a table of headers alone, so the helper needs a table with at least
    // one data row.
    auto cuerpo = lo->DataBodyRange();
    auto x = libro.Parent().Intersect(h.Range(celda), cuerpo);
    if (!x) return Variant(-1L);
    // Stripes alternate from the first body row, not from the top of the sheet. With a body
    // starting in row 3, A3 has distance 0 and takes the first stripe, and B4 has distance 1 and
    // takes the second.
    long elemento = (x->Row() - cuerpo.Row()) % 2 == 0 ? xlRowStripe1 : xlRowStripe2;
    auto e = libro.TableStyles().Item(lo->TableStyle()).TableStyleElements(elemento);
    if (!e.HasFormat()) return Variant(-1L);
    return e.Interior().Color();
}

TEST_F(Tablas, FranjasDeEstilosIntegradosYTema) {
    hoja->ListObjects().Add(hoja->Range("A2:C6"));
    // Accent 1 of the Office scheme lightened 80 %: about (220, 230, 241).
    const long azulClaro = AplicarTinte(Rgb(0x4F, 0x81, 0xBD), 0.79998168889431442);
    // Moving red 80 % of the way to white gives 79 + 0.8 × (255 − 79) = 219.8, so one unit of
    // tolerance absorbs the rounding.
    EXPECT_NEAR(Rojo(azulClaro), 220, 1);
    EXPECT_NEAR(Verde(azulClaro), 230, 1);
    EXPECT_NEAR(Azul(azulClaro), 241, 1);
    struct Caso {
        const char* celda;
        long esperado;
    };
    // A3 and C5 are at distances 0 and 2 from the first body row and show the first stripe. B4 and
    // A6 fall on the second, which this style leaves without a fill. A2 is the header, A7 lies
    // below the table and E3 beside it.
    for (auto c : {Caso{"A2", -1}, Caso{"A3", azulClaro}, Caso{"B4", -1}, Caso{"C5", azulClaro}, Caso{"A6", -1},
                   Caso{"A7", -1}, Caso{"E3", -1}}) {
        EXPECT_EQ(Num(ColorDeFranja(*libro, *hoja, c.celda)), c.esperado) << c.celda;
    }
    // The built-in style follows the theme: another scheme, another stripe.
    libro->Theme().ThemeColorScheme().Load("/no/existe/Document Themes 12/Theme Colors/Metro.xml");
    // Nothing needs to exist at the path for a built-in scheme: the file name alone identifies it.
    // An unknown name without a file, as in the last Load below, raises 1004.
    EXPECT_EQ(libro->Theme().ThemeColorScheme().Colors(msoThemeAccent1), Rgb(0x7F, 0xD1, 0x3B));
    EXPECT_EQ(Num(ColorDeFranja(*libro, *hoja, "A3")), AplicarTinte(Rgb(0x7F, 0xD1, 0x3B), 0.79998168889431442));
    EXPECT_EQ(libro->Theme().ThemeColorScheme().Nombre(), "Metro");
    EXPECT_EQ(NumeroDeError([&] { libro->Theme().ThemeColorScheme().Load("/no/existe/Inventado.xml"); }), 1004);
    // Looking like a built-in name is not enough: a number outside the known styles fails with 9
    // just as an invented name does.
    EXPECT_EQ(NumeroDeError([&] { libro->TableStyles().Item("TableStyleMedium99"); }), 9);
    EXPECT_EQ(NumeroDeError([&] { libro->TableStyles().Item("Inventado"); }), 9);

    Reabrir();  // the scheme is saved in the theme part
    EXPECT_EQ(libro->Theme().ThemeColorScheme().Colors(msoThemeAccent1), Rgb(0x7F, 0xD1, 0x3B));
    EXPECT_EQ(libro->Theme().ThemeColorScheme().Colors(msoThemeDark2), Rgb(0x4E, 0x5B, 0x6F));
}

TEST_F(Tablas, EsquemaDeColoresDesdeArchivo) {
    auto ruta = carpeta / "Propio.xml";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Load opens it. The text fills all twelve slots of a scheme, from dk1 to
    // folHlink.
    std::ofstream(ruta) << "<a:clrScheme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Propio\">"
                           "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
                           "<a:dk2><a:srgbClr val=\"111111\"/></a:dk2><a:lt2><a:srgbClr val=\"222222\"/></a:lt2>"
                           "<a:accent1><a:srgbClr val=\"FF0000\"/></a:accent1><a:accent2><a:srgbClr val=\"00FF00\"/></a:accent2>"
                           "<a:accent3><a:srgbClr val=\"0000FF\"/></a:accent3><a:accent4><a:srgbClr val=\"333333\"/></a:accent4>"
                           "<a:accent5><a:srgbClr val=\"444444\"/></a:accent5><a:accent6><a:srgbClr val=\"555555\"/></a:accent6>"
                           "<a:hlink><a:srgbClr val=\"666666\"/></a:hlink><a:folHlink><a:srgbClr val=\"777777\"/></a:folHlink></a:clrScheme>";
    libro->Theme().ThemeColorScheme().Load(ruta);
    EXPECT_EQ(libro->Theme().ThemeColorScheme().Colors(msoThemeAccent1), Rgb(255, 0, 0));
    // Cells coloured through the theme take the new colour.
    auto& est = libro->Estilo();
    // The callback edits the new fill, and the result is a cell format index, which is why it can
    // go straight into the cell's "s" attribute below.
    long xf = est.NuevoRelleno(0, [](pugi::xml_node f) {
        auto pf = f.child("patternFill");
        pf.attribute("patternType").set_value("solid");
        // Theme indexes count from zero, and 4 is accent 1, so the cell must read as the FF0000
        // that the loaded file gives that slot.
        pf.append_child("fgColor").append_attribute("theme") = 4;
    });
    hoja->CrearCelda(1, 1).append_attribute("s") = xf;
    EXPECT_EQ(Num(hoja->Range("A1").Interior().Color()), Rgb(255, 0, 0));
    // Loading a scheme from a file must not add it to the list of built-in ones.
    EXPECT_EQ(EsquemasIntegrados().size(), 21u);
}

TEST_F(Tablas, EstiloDeTablaPropioDelArchivo) {
    // The style is written straight into the stylesheet XML, as a file would bring it, so the
    // model has to find it there by itself.
    auto raiz = libro->Estilo().raiz;
    auto dxfs = raiz.append_child("dxfs");
    auto pf = dxfs.append_child("dxf").append_child("fill").append_child("patternFill");
    // A differential format keeps the colour of a plain fill in bgColor. The value is ARGB: the
    // leading FF is alpha, and 00B050 is what Interior must report.
    pf.append_child("bgColor").append_attribute("rgb") = "FF00B050";
    auto ts = raiz.append_child("tableStyles");
    auto t = ts.append_child("tableStyle");
    t.append_attribute("name") = "Mi estilo";
    auto e = t.append_child("tableStyleElement");
    e.append_attribute("type") = "secondRowStripe";
    e.append_attribute("dxfId") = 0;
    auto estilo = libro->TableStyles().Item("MI ESTILO");
    EXPECT_FALSE(estilo.BuiltIn());
    // The style declares the second stripe alone, so the first exists as an element but has no
    // format. An element number that is not recognised raises 9 instead.
    EXPECT_FALSE(estilo.TableStyleElements(xlRowStripe1).HasFormat());
    ASSERT_TRUE(estilo.TableStyleElements(xlRowStripe2).HasFormat());
    EXPECT_EQ(Num(estilo.TableStyleElements(xlRowStripe2).Interior().Color()), Rgb(0, 0xB0, 0x50));
    EXPECT_EQ(NumeroDeError([&] { estilo.TableStyleElements(13); }), 9);
}

// ---------------------------------------------------------------- filters
TEST_F(Tablas, FiltroPorValorOcultaFilas) {
    EXPECT_FALSE(hoja->AutoFilterMode());
    EXPECT_EQ(NumeroDeError([&] { hoja->AutoFilter(); }), 91);
    // One cell is enough: the filter spreads to the filled block around it, A2:C6. The field
    // counts from 1 inside that block, so 2 is column B.
    hoja->Range("A2").AutoFilter(2, Variant("=Operaciones"));
    EXPECT_TRUE(hoja->AutoFilterMode());
    EXPECT_TRUE(hoja->FilterMode());
    auto f = hoja->AutoFilter().Filters();
    EXPECT_EQ(hoja->AutoFilter().Range().Address(), "$A$2:$C$6");
    // There is one filter per column of the range, with or without a criterion. Reading the
    // operator of a column that is not filtering raises 1004, while 0 is the valid operator of a
    // single plain criterion.
    ASSERT_EQ(f.Count(), 3);
    EXPECT_FALSE(f.Item(1).On());
    EXPECT_EQ(NumeroDeError([&] { f.Item(1).Operator(); }), 1004);
    EXPECT_TRUE(f.Item(2).On());
    EXPECT_EQ(f.Item(2).Operator(), 0);
    EXPECT_EQ(f.Item(2).Criteria1().Texto(), "=Operaciones");
    EXPECT_EQ(NumeroDeError([&] { f.Item(4); }), 9);
    std::vector<bool> ocultas;
    // Rows 3 and 5 (Ana and Eva, Ventas) must be hidden, and rows 4 and 6 (Operaciones) stay
    // visible.
    for (long r = 3; r <= 6; ++r) ocultas.push_back(hoja->Rows(r).Hidden().Booleano());
    EXPECT_EQ(ocultas, (std::vector<bool>{true, false, true, false}));

    Reabrir();
    EXPECT_TRUE(hoja->FilterMode());
    EXPECT_EQ(hoja->AutoFilter().Filters().Item(2).Criteria1().Texto(), "=Operaciones");
    // Removing the filter must also show the rows it had hidden, or they would stay hidden with no
    // filter to explain it.
    hoja->AutoFilterMode(false);
    EXPECT_FALSE(hoja->AutoFilterMode());
    EXPECT_FALSE(hoja->FilterMode());
    EXPECT_FALSE(hoja->Rows(3).Hidden().Booleano());
}

TEST_F(Tablas, FiltroSinCriterioNoEstaEnModoFiltro) {
    hoja->Range("B4").AutoFilter();  // the block around the cell
    EXPECT_TRUE(hoja->AutoFilterMode());
    // AutoFilterMode tells that the sheet has a filter, FilterMode that some criterion is in
    // force. With no criterion the first is true and the second false.
    EXPECT_FALSE(hoja->FilterMode());
    EXPECT_EQ(hoja->AutoFilter().Range().Address(), "$A$2:$C$6");
    hoja->Range("B4").AutoFilter();  // a second call switches it off
    EXPECT_FALSE(hoja->AutoFilterMode());
}

TEST_F(Tablas, FiltrosComoLosGuardaElArchivo) {
    // How each stored criterion reads back: operator and first criterion.
    struct Caso {
        const char* xml;
        long operador;
        // A null pointer leaves the criterion unchecked for that case; the operator is still
        // compared.
        const char* criterio1;
    };
    // The number of stored values decides the operator: one gives 0, two give xlOr, three give
    // xlFilterValues with the list joined by commas. The last case must stay last, because its
    // filter remains on the sheet and the check after the loop reads its yellow.
    const Caso casos[] = {
        {"<filters><filter val=\"Ventas\"/></filters>", 0, "=Ventas"},
        {"<filters><filter val=\"Ventas\"/><filter val=\"Operaciones\"/></filters>", xlOr, "=Ventas"},
        {"<filters><filter val=\"a\"/><filter val=\"b\"/><filter val=\"c\"/></filters>", xlFilterValues, "=a,=b,=c"},
        {"<customFilters><customFilter operator=\"greaterThan\" val=\"5\"/></customFilters>", 0, ">5"},
        {"<customFilters and=\"1\"><customFilter operator=\"greaterThanOrEqual\" val=\"1\"/>"
         "<customFilter operator=\"lessThan\" val=\"9\"/></customFilters>", xlAnd, ">=1"},
        {"<customFilters><customFilter val=\"A*\"/><customFilter operator=\"notEqual\" val=\"B\"/></customFilters>", xlOr, "=A*"},
        {"<top10 val=\"10\"/>", xlTop10Items, nullptr},
        {"<top10 top=\"0\" percent=\"1\" val=\"5\"/>", xlBottom10Percent, nullptr},
        {"<dynamicFilter type=\"aboveAverage\"/>", xlFilterDynamic, "aboveAverage"},
        {"<colorFilter dxfId=\"0\" cellColor=\"0\"/>", xlFilterAutomaticFontColor, nullptr},
        {"<colorFilter dxfId=\"1\" cellColor=\"0\"/>", xlFilterFontColor, nullptr},
        // As another editor writes font filters: the colour in the fill, transparent for automatic.
        {"<colorFilter dxfId=\"3\" cellColor=\"0\"/>", xlFilterAutomaticFontColor, nullptr},
        {"<colorFilter dxfId=\"4\" cellColor=\"0\"/>", xlFilterFontColor, nullptr},
        {"<colorFilter dxfId=\"2\"/>", xlFilterCellColor, nullptr},
    };
    // The cases refer to these formats by position, so their order matters: 0 automatic font, 1
    // red font, 2 yellow fill, then 3 and 4 from the loop below, transparent and red.
    auto dxfs = libro->Estilo().raiz.append_child("dxfs");
    dxfs.append_child("dxf").append_child("font").append_child("color").append_attribute("auto") = "1";
    dxfs.append_child("dxf").append_child("font").append_child("color").append_attribute("rgb") = "FFFF0000";
    auto pf = dxfs.append_child("dxf").append_child("fill").append_child("patternFill");
    pf.append_child("bgColor").append_attribute("rgb") = "FFFFFF00";
    for (const char* rgb : {"00FFFFFF", "FFFF0000"}) {
        auto p2 = dxfs.append_child("dxf").append_child("fill").append_child("patternFill");
        p2.append_attribute("patternType") = "solid";
        p2.append_child("fgColor").append_attribute("rgb") = rgb;
    }
    for (auto& c : casos) {
        auto raiz = hoja->Xml().document_element();
        // The filter of the previous case is removed first, so the sheet holds one autoFilter
        // element at a time.
        if (auto viejo = raiz.child("autoFilter")) raiz.remove_child(viejo);
        auto af = HijoEnOrden(raiz, "autoFilter", OrdenHoja());
        af.append_attribute("ref") = "A2:C6";
        pugi::xml_document d;
        d.load_string((std::string("<filterColumn colId=\"1\">") + c.xml + "</filterColumn>").c_str());
        // The node is copied into the sheet because `d` dies at the end of the iteration. Its
        // colId counts from zero, so 1 is the filter read as Item(2).
        af.append_copy(d.first_child());
        auto f = hoja->AutoFilter().Filters().Item(2);
        EXPECT_TRUE(f.On()) << c.xml;
        EXPECT_EQ(f.Operator(), c.operador) << c.xml;
        if (c.criterio1) {
            EXPECT_EQ(f.Criteria1().Texto(), c.criterio1) << c.xml;
        }
    }
    // Colour criteria read as colours.
    EXPECT_EQ(Num(hoja->AutoFilter().Filters().Item(2).Criteria1()), Rgb(255, 255, 0));
}

TEST_F(Tablas, FiltrosPorColorYPorCondicion) {
    // Luis (row 4) gets a red font; the others keep the automatic colour.
    auto& est = libro->Estilo();
    // Font 0 is made explicitly automatic, so that the cells using it match the automatic colour
    // filter. The red font starts from it and must drop "auto" before taking its own colour.
    auto color = est.fuentes[0].child("color");
    color.remove_attribute("theme");
    color.append_attribute("auto") = "1";
    long rojo = est.NuevaFuente(0, [](pugi::xml_node f) {
        f.child("color").remove_attribute("auto");
        f.child("color").append_attribute("rgb") = "FFFF0000";
    });
    hoja->CrearCelda(4, 2).append_attribute("s") = rojo;
    hoja->Range("A2").AutoFilter(2, Variant(), xlFilterAutomaticFontColor);
    auto f = hoja->AutoFilter().Filters().Item(2);
    EXPECT_EQ(f.Operator(), xlFilterAutomaticFontColor);
    EXPECT_TRUE(hoja->Rows(4).Hidden().Booleano());
    EXPECT_FALSE(hoja->Rows(5).Hidden().Booleano());

    // A new criterion on the same column replaces the earlier one, so the result is reversed: row
    // 4 appears and row 5 is hidden.
    hoja->Range("A2").AutoFilter(2, Variant(Rgb(255, 0, 0)), xlFilterFontColor);
    EXPECT_EQ(hoja->AutoFilter().Filters().Item(2).Operator(), xlFilterFontColor);
    EXPECT_EQ(Num(hoja->AutoFilter().Filters().Item(2).Criteria1()), Rgb(255, 0, 0));
    EXPECT_FALSE(hoja->Rows(4).Hidden().Booleano());
    EXPECT_TRUE(hoja->Rows(5).Hidden().Booleano());

    // The colour criterion has to go first. Left in place, it would keep rows 5 and 6 hidden,
    // since they lack the red font, and the salary check below would fail.
    hoja->ShowAllData();
    hoja->Range("A2").AutoFilter(3, Variant(">=120"), xlAnd, Variant("<200"));
    auto g = hoja->AutoFilter().Filters().Item(3);
    EXPECT_EQ(g.Operator(), xlAnd);
    EXPECT_EQ(g.Criteria1().Texto(), ">=120");
    EXPECT_EQ(g.Criteria2().Texto(), "<200");
    std::vector<bool> ocultas;
    // The salaries are 100, 200, 150 and 120. The first is below 120 and 200 is not less than 200,
    // so rows 3 and 4 are hidden.
    for (long r = 3; r <= 6; ++r) ocultas.push_back(hoja->Rows(r).Hidden().Booleano());
    EXPECT_EQ(ocultas, (std::vector<bool>{true, true, false, false}));

    hoja->Range("A2").AutoFilter(1, std::vector<std::string>{"Ana", "Eva", "Raúl"});
    EXPECT_EQ(hoja->AutoFilter().Filters().Item(1).Operator(), xlFilterValues);
    // The range has three columns, so field 9 is refused.
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A2").AutoFilter(9, Variant("x")); }), 1004);
}

// ---------------------------------------------------------------- sorting
TEST(OrdenEspanol, ComparacionDeTextos) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    };
    // Ñ is a letter of its own between n and o. Accents break ties only: "avila" precedes "Ávila",
    // yet "Ávila" precedes "Avilés" because a comes before e. Apostrophes are skipped, so
    // "O'Brien" compares as "obrien" and follows "Obregón". Digits compare as text, which puts
    // "10" before "9".
    const Caso casos[] = {
        {"Nuno", "Nuño", -1},   {"Nuño", "Nupo", -1}, {"ñu", "ou", -1},       {"nu", "ñu", -1},
        {"avila", "Ávila", -1}, {"Ávila", "Avilés", -1}, {"ana", "ANA", 0},     {"de-León", "Delgado", -1},
        {"O'Brien", "Obregón", 1}, {"Zapata", "zapato", -1}, {"10", "9", -1},   {"Álvarez", "Benítez", -1},
        {"José", "Jose", 1},    {"", "a", -1}};
    for (auto& c : casos) {
        int r = CompararTextoEspanol(c.a, c.b);
        // The size of the result carries no meaning, so it is reduced to -1, 0 or 1. Swapping the
        // arguments must flip the sign, since a sort needs a consistent order.
        EXPECT_EQ((r > 0) - (r < 0), c.signo) << c.a << " / " << c.b;
        int inv = CompararTextoEspanol(c.b, c.a);
        EXPECT_EQ((inv > 0) - (inv < 0), -c.signo) << c.b << " / " << c.a;
    }
    EXPECT_LT(CompararTextoEspanol("ana", "ANA", true), 0);  // lower case first when case counts
}

TEST_F(LibroNuevo, OrdenarPorDosClavesConEncabezado) {
    Llenar(3, 2, {{"Nombre", "Puesto", "Sueldo"},
                  {"Núñez", "Gerente", 300.0},
                  {"Ávila", "Analista", 200.0},
                  {"Nuno", "Analista", 100.0},
                  {"Ñandú", "Gerente", Variant()},
                  {"avila", "Analista", 150.0},
                  {"Zapata", "Analista", Variant("n/d")}});
    // The formula is on Núñez's row and column E is inside the sorted range, so it has to travel
    // with that row.
    hoja->Range("E4").Formula("=D4*2");
    auto s = hoja->Sort();
    s.SortFields().Clear();
    // Fields apply in the order they are added: the post decides, and the name settles ties within
    // the same post.
    s.SortFields().Add(hoja->Range("C4:C9"), xlSortOnValues, xlAscending);
    s.SortFields().Add(hoja->Range("B4:B9"), xlSortOnValues, xlAscending);
    EXPECT_EQ(s.SortFields().Count(), 2);
    // The range includes the header in row 3. Header(xlYes) keeps that row in place, and the keys
    // start at row 4.
    s.SetRange(hoja->Range("B3:E9"));
    s.Header(xlYes);
    s.MatchCase(false);
    s.Orientation(xlTopToBottom);
    s.SortMethod(xlPinYin);
    s.Apply();
    std::vector<std::string> nombres;
    for (long r = 4; r <= 9; ++r) nombres.push_back(hoja->Cells(r, 2).Value().Texto());
    // The four Analista rows come first, ordered by name, then the two Gerente rows, where Núñez
    // precedes Ñandú because n sorts before ñ.
    EXPECT_EQ(nombres, (std::vector<std::string>{"avila", "Ávila", "Nuno", "Zapata", "Núñez", "Ñandú"}));
    EXPECT_EQ(hoja->Range("B3").Value().Texto(), "Nombre");
    // The formula moved with its row (Núñez, now row 8) and still points at its own row.
    EXPECT_EQ(hoja->Range("E8").Formula().Texto(), "=D8*2");

    // By salary, descending: text before numbers, blanks still last.
    s.SortFields().Clear();
    // Range, header and the other settings carry over from the first Apply; the fields alone are
    // replaced.
    s.SortFields().Add(hoja->Range("D4:D9"), xlSortOnValues, xlDescending);
    s.Apply();
    std::vector<std::string> porSueldo;
    for (long r = 4; r <= 9; ++r) porSueldo.push_back(hoja->Cells(r, 2).Value().Texto());
    EXPECT_EQ(porSueldo, (std::vector<std::string>{"Zapata", "Núñez", "Ávila", "avila", "Nuno", "Ñandú"}));

    s.SortFields().Clear();
    // H4 lies outside B3:E9, so Apply refuses the key. Applying with no fields at all fails with
    // the same number.
    s.SortFields().Add(hoja->Range("H4"));
    EXPECT_EQ(NumeroDeError([&] { s.Apply(); }), 1004);
    s.SortFields().Clear();
    EXPECT_EQ(NumeroDeError([&] { s.Apply(); }), 1004);
}

}  // namespace
