/*
 * Exercises the workbook model from opening a file to saving and reopening it, mostly against the
 * handmade workbook. The fixture writes that workbook to a temporary folder and opens it again for
 * each test, so a test may change cells, names or sheets without affecting the next one. Expected
 * values follow from the handmade parts, so a change there has to be matched here. The later tests
 * stand apart from the fixture: they check number format codes, recognition of file formats by
 * content, new workbooks with copy and paste, and range addresses.
 */
#include "office/sheet/modelo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "libro_de_prueba.hpp"
#include "office/sheet/formatos.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;

namespace {

using Carpeta = soporte::CarpetaTemporal;

using soporte::NumeroDeError;

// Reads dates and doubles through Real() and the rest through Entero(), so one comparison also
// serves booleans, where true is -1, and error values, where #DIV/0! is 2007. Text and empty
// values must be sorted out by the caller first.
double Num(const Variant& v) { return v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero()); }

// Googletest builds a new fixture object for each test, so folder, application and workbook are
// never shared between tests. Members are destroyed in reverse order of declaration: app goes
// before carpeta, which keeps the folder in place for as long as the application exists. Keep that
// order when adding members.
class LibroAMano : public ::testing::Test {
protected:
    void SetUp() override {
        // The prueba:: qualifier is needed, because inside this class the plain name LibroAMano
        // means the fixture itself.
        ruta = carpeta.Escribe("TERVOXA.XLS", prueba::LibroAMano());
        libro = &app.Workbooks().Open(ruta);
        // The file spells this sheet Nómina, so the lookup has to ignore case for the accented
        // letter too, not just for ASCII.
        hoja = &libro->Sheets().Item("NÓMINA");
    }
    Carpeta carpeta;
    std::filesystem::path ruta;
    Application app;
    // Both pointers refer to objects reached through app and are not owned here. The test that
    // closes the workbook stops using them from then on and takes new references from the reopened
    // file.
    Workbook* libro = nullptr;
    Worksheet* hoja = nullptr;
};

}  // namespace

TEST_F(LibroAMano, IdentidadDelLibro) {
    EXPECT_EQ(libro->Name(), "TERVOXA.XLS");  // an .XLS name holding OOXML content
    EXPECT_EQ(libro->FileFormat(), xlOpenXMLWorkbook);
    EXPECT_EQ(libro->FullName(), (carpeta / "TERVOXA.XLS").string());
    EXPECT_EQ(libro->Path(), (carpeta / "TERVOXA.XLS").parent_path().string());
    EXPECT_EQ(&app.Workbooks().Item("tervoxa.xls"), libro);
    EXPECT_EQ(app.Workbooks().Count(), 1);
    EXPECT_EQ(libro->Sheets().Count(), 2);
    EXPECT_EQ(hoja->Index(), 1);
    EXPECT_EQ(&app.ActiveSheet(), hoja);
    // The active cell and the selection are separate facts: the sheet view stores activeCell B2
    // inside the selected block B2:C3.
    EXPECT_EQ(app.ActiveCell().Address(), "$B$2");
    EXPECT_EQ(app.Selection().Address(), "$B$2:$C$3");
    EXPECT_EQ(app.ActiveWindow().Zoom(), 125);
}

TEST_F(LibroAMano, ValoresDeCeldas) {
    // For text cells the test reads texto and ignores numero; for the others it is the reverse. An
    // empty cell, such as Z99, is checked by its type alone.
    struct Caso {
        const char* celda;
        TipoVariant tipo;
        double numero;
        const char* texto;
    } casos[] = {
        {"A1", TipoVariant::String, 0, "Año"},      {"B1", TipoVariant::String, 0, "Inline"},
        {"E1", TipoVariant::String, 0, "Rico"},     {"C1", TipoVariant::Boolean, -1, ""},
        {"D1", TipoVariant::Error, 2007, ""},       {"A2", TipoVariant::Double, 10, ""},
        {"C2", TipoVariant::Double, 20, ""},        {"D2", TipoVariant::Double, 15.5, ""},
        {"D3", TipoVariant::Double, 3, ""},         {"D4", TipoVariant::Double, 7, ""},
        {"E4", TipoVariant::Double, 42, ""},        // unknown function: the file's value
        {"F4", TipoVariant::Double, 14, ""},        // computed, not the stale 999 in the file
        {"B5", TipoVariant::Double, 11, ""},        // defined name
        {"A5", TipoVariant::Date, 45000, ""},       {"Z99", TipoVariant::Empty, 0, ""},
    };
    for (auto& c : casos) {
        Variant v = hoja->Range(c.celda).Value();
        EXPECT_EQ(v.Tipo(), c.tipo) << c.celda;
        if (v.EsTexto()) {
            EXPECT_EQ(v.Texto(), c.texto) << c.celda;
        } else if (!v.EsVacio()) {
            // Exact comparison of doubles works because the expected values, such as 15.5 = 10 +
            // 5.5, have an exact binary form. B5 gives 5.5 * 2 = 11 although the file stores 0.
            EXPECT_EQ(Num(v), c.numero) << c.celda;
        }
    }
    EXPECT_TRUE(hoja->Range("D1").Errors(xlEvaluateToError).Value());
    EXPECT_FALSE(hoja->Range("A2").Errors(xlEvaluateToError).Value());
}

TEST_F(LibroAMano, FormulasEnSusFormas) {
    EXPECT_EQ(hoja->Range("D3").Formula().Texto(), "=A3+B3");  // shared formula expanded
    EXPECT_EQ(hoja->Range("D4").Formula().Texto(), "=A4+B4");
    // The file stores this name with the _xlfn. prefix, which must not show in the formula text.
    EXPECT_EQ(hoja->Range("E4").Formula().Texto(), "=FUNCIONRARA(A1)");
    EXPECT_EQ(hoja->Range("A2").Formula().Texto(), "10");  // a constant reads as text
    EXPECT_EQ(hoja->Range("A1").Formula().Texto(), "Año");
    EXPECT_EQ(hoja->Range("Z9").Formula().Texto(), "");
    EXPECT_EQ(hoja->Range("F4").FormulaLocal().Texto(), "=SUMA(A2:A4)");
    // Relative to D4, column A is three to the left and B two, and both lie in the same row, which
    // leaves R without an offset.
    EXPECT_EQ(hoja->Range("D4").FormulaR1C1().Texto(), "=RC[-3]+RC[-2]");
    // A property of several cells has a value when they agree and is Null when they differ: A2 and
    // B2 are constants while C2 and D2 hold formulas. The format, font, hidden and merge
    // properties below follow the same rule.
    EXPECT_TRUE(hoja->Range("D2:D4").HasFormula().Booleano());
    EXPECT_FALSE(hoja->Range("A2:B4").HasFormula().Booleano());
    EXPECT_TRUE(hoja->Range("A2:D2").HasFormula().EsNulo());

    // Writing into one cell of a shared formula keeps the others right.
    hoja->Range("D3").Value(Variant(100.0));
    EXPECT_EQ(hoja->Range("D4").Formula().Texto(), "=A4+B4");
    EXPECT_EQ(Num(hoja->Range("D4").Value()), 7);
    // F4 adds up column A alone, so the 100 written into D3 must not reach it.
    EXPECT_EQ(Num(hoja->Range("F4").Value()), 14);
    // The sum becomes 10 + 5 + 3 = 18.
    hoja->Range("A3").Value(Variant(5.0));
    EXPECT_EQ(Num(hoja->Range("F4").Value()), 18);  // recomputed after the change
}

TEST_F(LibroAMano, EscribirFormulas) {
    auto& h = *hoja;
    // Text that starts with an equals sign is entered as a formula even through Value, and the
    // function name is put in capitals. COUNTA finds four filled cells: two texts in row 1 and two
    // numbers in row 2.
    h.Range("K2").Value(Variant("=CountA(A1:B2)"));
    EXPECT_EQ(h.Range("K2").Formula().Texto(), "=COUNTA(A1:B2)");
    EXPECT_EQ(Num(h.Range("K2").Value()), 4);
    h.Range("K3").FormulaLocal("=SUMA(A2:A4)");
    EXPECT_EQ(h.Range("K3").Formula().Texto(), "=SUM(A2:A4)");
    EXPECT_EQ(h.Range("K3").FormulaLocal().Texto(), "=SUMA(A2:A4)");
    // Offsets count from K29: rows 29 - 27 = 2 and 29 - 25 = 4, and column 11 - 10 = 1, which
    // gives A2:A4. Of its values 10, 1 and 3, two are greater than 1.
    h.Range("K29").FormulaR1C1("=COUNTIF(R[-27]C[-10]:R[-25]C[-10],\">1\")");
    EXPECT_EQ(h.Range("K29").Formula().Texto(), "=COUNTIF(A2:A4,\">1\")");
    EXPECT_EQ(Num(h.Range("K29").Value()), 2);
    h.Range("L1:L3").Formula("=A2*2");  // filled relative to the first cell
    EXPECT_EQ(h.Range("L3").Formula().Texto(), "=A4*2");
    EXPECT_EQ(NumeroDeError([&] { h.Range("K4").Formula("=SUM(("); }), 1004);
    EXPECT_TRUE(h.Range("K4").Value().EsVacio());  // a refused formula changes nothing
    // Text that looks like a number is stored as a number, as if typed into the cell, and an empty
    // text clears the cell instead of storing a string of length zero.
    h.Range("K5").Value(Variant("123"));
    EXPECT_EQ(h.Range("K5").Value().Tipo(), TipoVariant::Double);
    h.Range("K5").Value(Variant(""));
    EXPECT_TRUE(h.Range("K5").Value().EsVacio());
}

TEST_F(LibroAMano, FormatosYEstilos) {
    auto& h = *hoja;
    EXPECT_EQ(h.Range("A2").NumberFormat().Texto(), "General");
    EXPECT_EQ(h.Range("B2").NumberFormat().Texto(), "0.00%");
    EXPECT_EQ(h.Range("A5").NumberFormat().Texto(), "[$-80A]d\" de \"mmmm\" de \"yyyy;@");
    // The styles part has no entry for format 44, so this code has to come from the table of
    // built-in formats.
    EXPECT_EQ(h.Range("F1").NumberFormat().Texto(), "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)");
    EXPECT_TRUE(h.Range("A2:B2").NumberFormat().EsNulo());
    EXPECT_EQ(h.Range("A2").Style().Texto(), "Normal");
    EXPECT_EQ(h.Range("F1").Style().Texto(), "Currency");  // stored as "Moneda"
    EXPECT_EQ(h.Range("A1").HorizontalAlignment().Entero(), xlCenter);
    EXPECT_EQ(h.Range("A2").HorizontalAlignment().Entero(), xlGeneral);
    EXPECT_TRUE(h.Range("A1").WrapText().Booleano());

    auto f = h.Range("A1").Font();
    EXPECT_EQ(f.Name().Texto(), "Arial");
    EXPECT_EQ(Num(f.Size()), 14);
    EXPECT_TRUE(f.Bold().Booleano());
    EXPECT_TRUE(f.Italic().Booleano());
    EXPECT_EQ(f.Underline().Entero(), xlUnderlineStyleSingle);
    // The file writes red first, as FFFF0000 with alpha in front, while Color keeps red in the
    // lowest byte. Pure red is therefore 255 and not 16711680.
    EXPECT_EQ(f.Color().Entero(), 255);
    EXPECT_EQ(f.ColorIndex().Entero(), 3);
    // The style name is given in Spanish and is put together from the bold and italic flags; the
    // file stores no such text.
    EXPECT_EQ(f.FontStyle().Texto(), "Negrita Cursiva");
    auto g = h.Range("A2").Font();
    EXPECT_EQ(g.Name().Texto(), "Calibri");
    EXPECT_EQ(g.Color().Entero(), 0);  // theme dark 1
    EXPECT_EQ(g.FontStyle().Texto(), "Normal");
    EXPECT_EQ(g.Underline().Entero(), xlNone);
    EXPECT_TRUE(h.Range("A1:A2").Font().Bold().EsNulo());

    // Fill 2 refers to theme colour 4, which is accent 1, 4F81BD, and its negative tint darkens
    // it. The next line checks the palette index separately, against the entry nearest to 366092.
    EXPECT_EQ(h.Range("A1").Interior().Color().Entero(), AplicarTinte(Rgb(0x4F, 0x81, 0xBD), -0.249977111117893));
    EXPECT_EQ(h.Range("A1").Interior().ColorIndex().Entero(), IndiceMasCercano(Rgb(0x36, 0x60, 0x92)));  // accent 1, darker 25%
    EXPECT_EQ(h.Range("A1").Interior().Pattern().Entero(), xlSolid);
    EXPECT_EQ(h.Range("A5").Interior().Color().Entero(), 65535);  // indexed yellow
    EXPECT_EQ(h.Range("A5").Interior().ColorIndex().Entero(), 6);
    // A cell without fill still reports a colour, white, as 255 + 255 * 256 + 255 * 65536.
    // ColorIndex is what tells it apart from a cell painted white.
    EXPECT_EQ(h.Range("A2").Interior().Color().Entero(), 16777215);
    EXPECT_EQ(h.Range("A2").Interior().ColorIndex().Entero(), xlNone);

    // F1 uses border 1, which is thin on three sides and medium at the bottom. Asking the whole
    // collection for one weight therefore gives Null, while asking a single edge gives its own.
    auto b = h.Range("F1").Borders();
    EXPECT_EQ(b.Item(xlEdgeLeft).LineStyle().Entero(), xlContinuous);
    EXPECT_EQ(b.Item(xlEdgeBottom).Weight().Entero(), xlMedium);
    EXPECT_TRUE(b.Weight().EsNulo());  // thin and medium edges
    EXPECT_EQ(b.Item(xlDiagonalUp).LineStyle().Entero(), xlNone);
    EXPECT_EQ(h.Range("A2").Borders().LineStyle().Entero(), xlNone);
}

TEST_F(LibroAMano, HojaPestanaFilasColumnasYCombinadas) {
    auto& h = *hoja;
    EXPECT_EQ(h.Tab().Color().Entero(), AplicarTinte(Rgb(0x4F, 0x81, 0xBD), 0.3999755851924192));
    EXPECT_EQ(h.Tab().ColorIndex().Entero(), IndiceMasCercano(Rgb(0x95, 0xB3, 0xD7)));
    EXPECT_EQ(libro->Sheets().Item(2L).Tab().ColorIndex().Entero(), xlNone);
    // One col element covers columns 4 to 6, so a column in the middle of the span must read as
    // hidden too. C:D is half inside and gives Null.
    EXPECT_TRUE(h.Columns(5).Hidden().Booleano());
    EXPECT_TRUE(h.Columns("D:F").Hidden().Booleano());
    EXPECT_TRUE(h.Columns("C:D").Hidden().EsNulo());
    EXPECT_FALSE(h.Columns("A").Hidden().Booleano());
    EXPECT_TRUE(h.Rows(2).Hidden().Booleano());
    EXPECT_FALSE(h.Rows(3).Hidden().Booleano());
    EXPECT_TRUE(h.Range("A6:C6").MergeCells().Booleano());
    // A single cell inside a merged block counts as merged, even though B6 has no entry of its own
    // in the sheet data.
    EXPECT_TRUE(h.Range("B6").MergeCells().Booleano());
    EXPECT_TRUE(h.Range("A5:A6").MergeCells().EsNulo());
    EXPECT_FALSE(h.Range("D6").MergeCells().Booleano());
    EXPECT_EQ(h.Columns(8).Address(), "$H:$H");

    h.Columns("E").Hidden(false);
    EXPECT_TRUE(h.Columns(4).Hidden().Booleano());
    EXPECT_FALSE(h.Columns(5).Hidden().Booleano());
    EXPECT_TRUE(h.Columns(6).Hidden().Booleano());
    h.Columns("H:I").Hidden(true);
    EXPECT_TRUE(h.Columns("H:I").Hidden().Booleano());
    EXPECT_FALSE(h.Columns(7).Hidden().Booleano());
}

TEST_F(LibroAMano, Nombres) {
    auto n = libro->Names();
    ASSERT_EQ(n.Count(), 3);
    // The file lists PRECIO, MALO and local in that order, so positions come from sorting and not
    // from the file. A name limited to one sheet carries that sheet's name in front.
    EXPECT_EQ(n.Item(1L).Nombre(), "Datos!local");  // alphabetical, without regard to case
    EXPECT_EQ(n.Item(2L).Nombre(), "MALO");
    EXPECT_EQ(n.Item(3L).Nombre(), "PRECIO");
    EXPECT_EQ(n.Item("precio").RefersTo(), "='Nómina'!$B$2");
    EXPECT_EQ(n.Item("PRECIO").RefersToRange().Address(), "$B$2");
    EXPECT_EQ(&n.Item("PRECIO").RefersToRange().Worksheet(), hoja);
    // MALO exists, so finding it succeeds, and the failure comes from turning #REF! into a range.
    // A name that does not exist fails earlier, with error 9.
    EXPECT_EQ(NumeroDeError([&] { n.Item("MALO").RefersToRange(); }), 1004);
    EXPECT_EQ(hoja->Range("PRECIO").Address(), "$B$2");
}

TEST_F(LibroAMano, RenombrarYOcultarHojas) {
    auto& datos = libro->Sheets().Item("Datos");
    datos.Range("B1").Formula("='Nómina'!A2+1");
    // The reference is written without quotes and must gain them once the new name contains a
    // space. The text between double quotes looks like a reference but is data, so renaming has to
    // leave it alone.
    datos.Range("B2").Formula("=SUM(Nómina!A2:A4)&\"Nómina!A1\"");
    hoja->Name("Nómina Final");
    EXPECT_EQ(datos.Range("B1").Formula().Texto(), "='Nómina Final'!A2+1");
    EXPECT_EQ(datos.Range("B2").Formula().Texto(), "=SUM('Nómina Final'!A2:A4)&\"Nómina!A1\"");
    EXPECT_EQ(Num(datos.Range("B1").Value()), 11);
    EXPECT_EQ(libro->Names().Item("PRECIO").RefersTo(), "='Nómina Final'!$B$2");
    EXPECT_EQ(Num(hoja->Range("B5").Value()), 11);  // PRECIO*2 still finds its cell
    // The new name has neither space nor accent, so the quotes disappear from the formula again.
    hoja->Name("Nomina");
    EXPECT_EQ(datos.Range("B1").Formula().Texto(), "=Nomina!A2+1");

    // Hiding the active sheet makes the next visible sheet active.
    EXPECT_EQ(&app.ActiveSheet(), hoja);
    hoja->Visible(false);
    EXPECT_EQ(&app.ActiveSheet(), &datos);
    hoja->Visible(true);
    hoja->Activate();
    EXPECT_EQ(&app.ActiveSheet(), hoja);
}

TEST_F(LibroAMano, NumerosDeError) {
    // Stays without any workbook, so that asking for the active book or sheet gives error 91.
    Application vacia;
    // The numbers are those of Visual Basic and Excel: 9 for an index or key that is not found, 13
    // for a wrong type, 91 for a missing object, 94 for Null and 1004 for an operation the
    // application refuses. Some rows sit just past a limit, such as 32 characters for a sheet
    // name, where 31 is the longest allowed, and 57 for a palette of 56 colours. The lambdas run
    // later, in order and on the same workbook, so a row must not leave a change that affects the
    // next.
    struct Caso {
        const char* que;
        std::function<void()> f;
        long numero;
    } casos[] = {
        {"hoja inexistente", [&] { libro->Sheets().Item("Resumen"); }, 9},
        {"hoja 0", [&] { libro->Sheets().Item(0L); }, 9},
        {"hoja 3", [&] { libro->Worksheets().Item(3L); }, 9},
        {"libro inexistente", [&] { app.Workbooks().Item("RESPALDO.XLSX"); }, 9},
        {"libro 2", [&] { app.Workbooks().Item(2L); }, 9},
        {"nombre inexistente", [&] { libro->Names().Item("NADA"); }, 9},
        {"índice de tipo lógico", [&] { libro->Sheets().Item(Variant(true)); }, 13},
        {"sin libro activo", [&] { vacia.ActiveWorkbook(); }, 91},
        {"sin hoja activa", [&] { vacia.ActiveSheet(); }, 91},
        {"rango no válido", [&] { hoja->Range("A0"); }, 1004},
        {"nombre de rango desconocido", [&] { hoja->Range("NOEXISTE"); }, 1004},
        {"desplazamiento fuera", [&] { hoja->Range("A1").Offset(-1, 0); }, 1004},
        {"nombre de hoja con /", [&] { hoja->Name("a/b"); }, 1004},
        {"nombre de hoja repetido", [&] { hoja->Name("DATOS"); }, 1004},
        {"nombre de hoja largo", [&] { hoja->Name(std::string(32, 'x')); }, 1004},
        {"formato no escribible", [&] { libro->SaveAs(carpeta / "x.xls", xlLibroBiff8); }, 1004},
        {"carpeta inexistente", [&] { libro->SaveAs(carpeta / "no/x.xlsx", 51); }, 1004},
        {"tamaño de fuente", [&] { hoja->Range("A1").Font().Size(0); }, 1004},
        {"índice de color", [&] { hoja->Range("A1").Interior().ColorIndex(57); }, 9},
        {"abrir inexistente", [&] { app.Workbooks().Open(carpeta / "nada.xlsx"); }, 1004},
        {"pegar sin copiar", [&] { hoja->Range("A1").PasteSpecial(); }, 1004},
        {"Select en hoja no activa", [&] { libro->Sheets().Item(2L).Range("A1").Select(); }, 1004},
        {"borde inexistente", [&] { hoja->Range("A1").Borders().Item(3); }, 9},
        {"valor Null", [&] { hoja->Range("A1").Value(Variant::Nulo()); }, 94},
    };
    for (auto& c : casos) EXPECT_EQ(NumeroDeError(c.f), c.numero) << c.que;
    // The last visible sheet cannot be hidden.
    libro->Sheets().Item(2L).Visible(false);
    EXPECT_EQ(libro->Sheets().Item(2L).Visible(), xlSheetHidden);
    // Sheet 2 has just been hidden, so hiding this one would leave the book with no visible sheet.
    // A hidden sheet cannot be selected either.
    EXPECT_EQ(NumeroDeError([&] { hoja->Visible(false); }), 1004);
    EXPECT_EQ(NumeroDeError([&] { libro->Sheets().Item(2L).Select(); }), 1004);
}

TEST_F(LibroAMano, IdaYVueltaConservaLoDesconocido) {
    auto& h = *hoja;
    h.Name("Nómina 2");
    h.Range("A2").Value(Variant(99.0));
    // The outer spaces are part of the value and are easily lost when the text passes through XML.
    h.Range("G1").Value(Variant(" con espacios "));
    h.Range("A2").Font().Bold(true);
    // This is 112 * 256 + 192 * 65536 = 12611584, the number expected after reopening and also
    // given directly to the fill of B3.
    h.Range("A2").Font().Color(Rgb(0, 112, 192));
    h.Range("B3").Interior().Color(12611584);
    h.Range("B3").NumberFormat("0.000");
    h.Range("C3").Borders().LineStyle(xlContinuous);
    h.Range("A7:B8").MergeCells(true);
    h.Tab().ColorIndex(23);
    h.Rows(3).Hidden(true);
    libro->BuiltinDocumentProperty("Title", "Título");
    libro->SaveAs(carpeta / "copia.xlsx", xlOpenXMLWorkbook);
    EXPECT_EQ(libro->Name(), "copia.xlsx");
    // False discards unsaved changes, but SaveAs has already written the ones above. From here on
    // libro and hoja must not be used.
    libro->Close(Variant(false));
    EXPECT_EQ(app.Workbooks().Count(), 0);

    auto& l2 = app.Workbooks().Open(carpeta / "copia.xlsx");
    auto& h2 = l2.Sheets().Item("nómina 2");
    EXPECT_EQ(Num(h2.Range("A2").Value()), 99);
    EXPECT_EQ(h2.Range("G1").Value().Texto(), " con espacios ");
    // F4 is computed from the changed cell: 99 + 1 + 3.
    EXPECT_EQ(Num(h2.Range("F4").Value()), 103);
    EXPECT_EQ(h2.Range("D3").Formula().Texto(), "=A3+B3");
    EXPECT_TRUE(h2.Range("A2").Font().Bold().Booleano());
    EXPECT_EQ(h2.Range("A2").Font().Color().Entero(), 12611584);
    // Bold and colour were set on A2 alone; the rest of its font must stay as it was, as must the
    // format of its neighbour B2 below.
    EXPECT_EQ(h2.Range("A2").Font().Name().Texto(), "Calibri");
    EXPECT_EQ(h2.Range("B3").Interior().Color().Entero(), 12611584);
    EXPECT_EQ(h2.Range("B3").NumberFormat().Texto(), "0.000");
    EXPECT_EQ(h2.Range("B2").NumberFormat().Texto(), "0.00%");
    EXPECT_EQ(h2.Range("C3").Borders().LineStyle().Entero(), xlContinuous);
    // No weight was set for C3, so setting the line style by itself gives thin lines.
    EXPECT_EQ(h2.Range("C3").Borders().Weight().Entero(), xlThin);
    EXPECT_TRUE(h2.Range("A7:B8").MergeCells().Booleano());
    EXPECT_TRUE(h2.Range("A6:C6").MergeCells().Booleano());
    EXPECT_EQ(h2.Tab().ColorIndex().Entero(), 23);
    EXPECT_TRUE(h2.Rows(3).Hidden().Booleano());
    EXPECT_EQ(l2.BuiltinDocumentProperty("title").Texto(), "Título");
    auto& p = l2.Paquete();
    // Compared byte for byte, since a part that no view understands has to be carried over and not
    // rewritten.
    EXPECT_EQ(p.Bytes("/customXml/item1.xml"), "<datos>no los conoce nadie</datos>");
    auto raiz = p.Xml("/xl/worksheets/sheet1.xml").document_element();
    EXPECT_STREQ(raiz.attribute("x14ac:raro").as_string(), "1");
    EXPECT_STREQ(raiz.child("extLst").child("ext").child("x14ac:cosa").attribute("valor").as_string(), "desconocido");
    EXPECT_TRUE(raiz.child("pageMargins"));
    // Formulas were not written here, so the calculation settings stay as they were.
    EXPECT_FALSE(l2.XmlLibro().child("calcPr").attribute("fullCalcOnLoad"));
    // Elements stay in schema order: mergeCells before pageMargins, extLst last.
    std::vector<std::string> orden;
    for (auto n : raiz.children()) orden.push_back(n.name());
    // A name that is not found gives orden.size(), past the last real position. A missing
    // mergeCells thus fails the second comparison, and pageMargins has already been checked above.
    auto pos = [&](const char* n) { return std::find(orden.begin(), orden.end(), n) - orden.begin(); };
    EXPECT_LT(pos("sheetData"), pos("mergeCells"));
    EXPECT_LT(pos("mergeCells"), pos("pageMargins"));
    EXPECT_EQ(orden.back(), "extLst");
}

TEST_F(LibroAMano, CambiarFormulasDescartaLaCadenaDeCalculo) {
    // A stale calculation chain would list cells that no longer hold formulas.
    auto& p = libro->Paquete();
    // A part needs three records to belong to the workbook: its bytes, its content type and a
    // relationship from the workbook part. Discarding it must undo all three, which is what the
    // checks after reopening look at.
    p.PonerBytes("/xl/calcChain.xml", "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><c r=\"C2\" i=\"1\"/></calcChain>");
    p.PonerTipoDeContenido("/xl/calcChain.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml");
    p.AgregarRelacion(libro->ParteLibro(), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain", "calcChain.xml");
    libro->SaveAs(carpeta / "sin_cambios.xlsx");
    EXPECT_TRUE(libro->Paquete().Existe("/xl/calcChain.xml"));  // untouched formulas: kept
    // C2 is the cell listed in the chain, so after this the chain names a cell without a formula,
    // while the new formula in G7 is not in it.
    hoja->Range("C2").ClearContents();
    hoja->Range("G7").Formula("=A2+1");
    // Save writes to the path given in the last SaveAs, so it replaces sin_cambios.xlsx. A second
    // application then reads the file, which shows the state on disk and not the one in memory.
    libro->Save();
    Application otra;
    auto& l = otra.Workbooks().Open(carpeta / "sin_cambios.xlsx");
    EXPECT_FALSE(l.Paquete().Existe("/xl/calcChain.xml"));
    EXPECT_EQ(l.Paquete().TipoDeContenido("/xl/calcChain.xml"), "application/xml");  // its Override is gone
    for (auto& r : l.Paquete().Relaciones(l.ParteLibro())) EXPECT_EQ(r.tipo.find("calcChain"), std::string::npos);
    // With the chain gone, the workbook asks for a full calculation when it is next loaded.
    EXPECT_TRUE(l.XmlLibro().child("calcPr").attribute("fullCalcOnLoad").as_bool());
    EXPECT_EQ(l.Sheets().Item(1L).Range("G7").Formula().Texto(), "=A2+1");
}

TEST(Formatos, CodigosIntegrados) {
    // Each pair is checked in both directions, so a code must lead back to the same id.
    struct Caso {
        long id;
        const char* codigo;
    } casos[] = {
        {0, "General"}, {1, "0"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
        {14, "m/d/yyyy"}, {37, "#,##0_);(#,##0)"}, {38, "#,##0_);[Red](#,##0)"},
        {41, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
        {42, "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)"},
        {43, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)"},
        {44, "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)"}, {49, "@"},
    };
    for (auto& c : casos) {
        EXPECT_EQ(FormatoIntegrado(c.id).value(), c.codigo) << c.id;
        EXPECT_EQ(IdDeFormatoIntegrado(c.codigo).value(), c.id);
    }
    // Ids from 164 on are for custom formats, which each file defines for itself.
    EXPECT_FALSE(FormatoIntegrado(164));
    // What matters is whether date or time letters act as placeholders. The letters in quoted
    // "day" are plain text and the d in [Red] belongs to a colour, while [h] is elapsed time and
    // does count.
    struct Fecha {
        const char* codigo;
        bool esFecha;
    } fechas[] = {{"General", false}, {"0.00%", false}, {"m/d/yyyy", true}, {"[$-80A]d\" de \"mmmm;@", true},
                  {"h:mm", true}, {"[h]:mm:ss", true}, {"\"day\"0", false}, {"#,##0;[Red]-#,##0", false},
                  {"_($* #,##0.00_)", false}};
    for (auto& f : fechas) EXPECT_EQ(EsFormatoDeFecha(f.codigo), f.esFecha) << f.codigo;
}

// A backslash before a character that shows as itself is spelling only; one
// before a placeholder, a separator or a letter changes the code, and quotes
// and brackets are left as written.
TEST(FormatosNumericos, ElCodigoSeLeeComoLoMuestraLaAplicacion) {
    // Raw strings keep the backslashes as they stand in the format code. In the first row the
    // backslash before $ goes away, while in the row with \T and \Q both stay because letters
    // follow. The last row is a zero and a single backslash with nothing after it: the raw string
    // ends at the parenthesis and quote, so that parenthesis is not part of the code.
    const std::pair<const char*, const char*> casos[] = {
        {R"(\$#,##0.00)", "$#,##0.00"},
        {R"(_(\$* #,##0.00_);_(\$* \(#,##0.00\);_(\$* \-??_);_(@_))",
         "_($* #,##0.00_);_($* (#,##0.00);_($* -??_);_(@_)"},
        {R"([$$-80A]#,##0.00;\-[$$-80A]#,##0.00)", "[$$-80A]#,##0.00;-[$$-80A]#,##0.00"},
        {R"(0\ \+\ 0\/\:\!\^\&\'\~\{\}\<\>\=)", "0 + 0/:!^&'~{}<>="},
        {R"(\T\Q0)", R"(\T\Q0)"},
        {R"(\0\#\,\.\%\E0)", R"(\0\#\,\.\%\E0)"},
        {R"("\$"0)", R"("\$"0)"},
        {R"([\$-80A]0)", R"([\$-80A]0)"},
        {R"(0\)", R"(0\)"},
    };
    for (const auto& [escrito, mostrado] : casos) EXPECT_EQ(CodigoComoSeMuestra(escrito), mostrado) << escrito;
}

TEST(FormatoDeArchivo, SeReconocePorElContenido) {
    Carpeta carpeta;
    std::string ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The signature and 504 zeros fill 8 + 504 = 512 bytes, after which comes a stream name in
    // UTF-16, two bytes per letter. Workbook marks the BIFF8 format and Book the older BIFF5. The
    // explicit length 16 is needed because a string built from the bare literal would end at its
    // first zero byte.
    std::string w8 = ole + std::string(504, '\0') + std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    std::string b5 = ole + std::string(504, '\0') + std::string("B\0o\0o\0k\0", 8);
    struct Caso {
        const char* nombre;
        std::string bytes;
        long formato;
    } casos[] = {
        {"EMPLEADOS.XLS", b5, xlLibroBiff5},
        {"libro.xlsx", w8, xlLibroBiff8},  // the name does not decide
        {"AGENTES.htm", "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><body></body></html>", xlHtml},
        {"VISITAS.XLSM", prueba::LibroAMano("application/vnd.ms-excel.sheet.macroEnabled.main+xml"),
         xlOpenXMLWorkbookMacroEnabled},
        {"TERVOXA.XLS", prueba::LibroAMano(), xlOpenXMLWorkbook},
    };
    Application app;
    for (auto& c : casos) {
        auto& l = app.Workbooks().Open(carpeta.Escribe(c.nombre, c.bytes));
        EXPECT_EQ(l.FileFormat(), c.formato) << c.nombre;
        EXPECT_EQ(l.Name(), c.nombre);
        // Formats other than the two OOXML ones are recognised and opened without content, and
        // saving such a book is refused, so the file on disk is not replaced by an empty one.
        if (c.formato != xlOpenXMLWorkbook && c.formato != xlOpenXMLWorkbookMacroEnabled) {
            EXPECT_FALSE(l.TieneContenido());
            EXPECT_EQ(NumeroDeError([&] { l.Save(); }), 1004) << c.nombre;
        }
    }
    EXPECT_EQ(NumeroDeError([&] { app.Workbooks().Open(carpeta.Escribe("x.xlsx", "texto cualquiera")); }), 1004);
    // A zip that is a package without a workbook, and one whose workbook part is missing.
    auto sinLibro = prueba::ZipCrudo({{"[Content_Types].xml", "<Types xmlns=\"urn:t\"/>"}});
    EXPECT_EQ(NumeroDeError([&] { app.Workbooks().Open(carpeta.Escribe("s.xlsx", sinLibro)); }), 1004);
}

TEST(Aplicacion, LibrosNuevosHojasYPortapapeles) {
    Carpeta carpeta;
    Application app;
    // Has to be set before Add, which reads it to decide how many sheets the new book gets.
    app.SheetsInNewWorkbook = 2;
    auto& l = app.Workbooks().Add();
    EXPECT_EQ(l.Name(), "Libro1");
    EXPECT_EQ(l.Sheets().Count(), 2);
    EXPECT_EQ(l.Sheets().Item(1L).Name(), "Hoja1");
    EXPECT_EQ(&app.Workbooks().Item("LIBRO1"), &l);
    // The second argument is the sheet after which the new one goes. It becomes the active sheet
    // and takes the next free number in its name.
    auto& nueva = l.Sheets().Add(nullptr, &l.Sheets().Item(l.Sheets().Count()));
    EXPECT_EQ(nueva.Name(), "Hoja3");
    EXPECT_EQ(nueva.Index(), 3);
    EXPECT_EQ(&app.ActiveSheet(), &nueva);

    // Copy a block and paste it transposed onto another sheet.
    auto& origen = l.Sheets().Item(1L);
    origen.Activate();
    for (long f = 5; f <= 6; ++f)
        for (long c = 2; c <= 4; ++c) origen.Cells(f, c).Value(Variant(static_cast<double>(f * 10 + c)));
    origen.Range("E5").Formula("=B5+1");
    origen.Range("B5").Font().Bold(true);
    origen.Range("B5:E6").Select();
    app.Selection().Copy();
    EXPECT_EQ(app.CutCopyMode(), 1);
    nueva.Select();
    nueva.Range("B9").Select();
    // The last argument asks for transposing: the block B5:E6 of 2 rows by 4 columns lands on
    // B9:C12 as 4 rows by 2 columns. B6 goes to C9 and gives 62, and D5 goes to B11 and gives 54.
    // The paste also moves the selection to the whole target block.
    app.Selection().PasteSpecial(xlPasteAll, xlNone, false, true);
    EXPECT_EQ(app.Selection().Address(), "$B$9:$C$12");
    EXPECT_EQ(Num(nueva.Range("B9").Value()), 52);
    EXPECT_EQ(Num(nueva.Range("C9").Value()), 62);
    EXPECT_EQ(Num(nueva.Range("B11").Value()), 54);
    EXPECT_EQ(nueva.Range("B12").Formula().Texto(), "=#REF!+1");  // B5+1 moved 7 down, 3 left: off the sheet
    EXPECT_TRUE(nueva.Range("B9").Font().Bold().Booleano());
    app.CutCopyMode(false);
    EXPECT_EQ(app.CutCopyMode(), 0);

    // The preparation of an item: K5 copied onto K6, then K5 emptied.
    origen.Activate();
    origen.Range("K5").Value(Variant(83180.0));
    origen.Range("K5").Select();
    app.Selection().Copy();
    origen.Range("K6").Select();
    app.Selection().PasteSpecial(xlPasteAll, xlNone, false, true);
    // Emptying the source after the paste must leave the copy in K6 untouched.
    origen.Range("K5").Value(Variant(""));
    EXPECT_EQ(Num(origen.Range("K6").Value()), 83180);
    EXPECT_TRUE(origen.Range("K5").Value().EsVacio());

    // Save, close with SaveChanges, reopen.
    EXPECT_EQ(NumeroDeError([&] { l.Save(); }), 1004);  // never saved: no file yet
    l.SaveAs(carpeta / "NUEVO.xlsx");
    // A change after SaveAs marks the book as unsaved; Close then has something to write to the
    // same file.
    origen.Range("A1").Value(Variant("cambio"));
    EXPECT_FALSE(l.Saved());
    l.Close(Variant(2L));  // a number: non-zero saves
    auto& otra = app.Workbooks().Open(carpeta / "NUEVO.xlsx");
    EXPECT_EQ(otra.Sheets().Item(1L).Range("A1").Value().Texto(), "cambio");
    EXPECT_EQ(otra.Sheets().Count(), 3);
    EXPECT_EQ(otra.Sheets().Item(3L).Name(), "Hoja3");
    // Quit closes the books that are still open, here the reopened one.
    app.Quit();
    EXPECT_EQ(app.Workbooks().Count(), 0);
}

TEST(Aplicacion, DireccionesDeRangos) {
    Application app;
    auto& l = app.Workbooks().Add();
    auto& h = l.Sheets().Item(1L);
    // The space in the name makes quotes necessary in the external address below, and they enclose
    // the book name in brackets as well as the sheet.
    h.Name("Mi hoja");
    auto r = h.Range("B2:C3");
    EXPECT_EQ(r.Address(), "$B$2:$C$3");
    EXPECT_EQ(r.Address(false, false), "B2:C3");
    EXPECT_EQ(r.Address(true, true, xlR1C1), "R2C2:R3C3");
    auto a1 = h.Range("A1");
    // Relative addresses count from the given cell: B2 lies one row and one column from A1, and C3
    // two of each.
    EXPECT_EQ(r.Address(false, false, xlR1C1, false, &a1), "R[1]C[1]:R[2]C[2]");
    EXPECT_EQ(r.Address(true, true, xlA1, true), "'[Libro1]Mi hoja'!$B$2:$C$3");
    // The local form uses F for the row, from the Spanish fila, where the general form has R.
    EXPECT_EQ(r.AddressLocal(true, true, xlR1C1), "F2C2:F3C3");
    EXPECT_EQ(r.AddressLocal(), "$B$2:$C$3");
    EXPECT_EQ(r.Row(), 2);
    EXPECT_EQ(r.Column(), 2);
    EXPECT_EQ(r.Count(), 4);
    // Cells counts from the top left corner of the range and starts at 1, so (2, 2) within B2:C3
    // is C3. Offset starts at 0 and keeps the size of the range.
    EXPECT_EQ(r.Cells(2, 2).Address(), "$C$3");
    EXPECT_EQ(r.Offset(1, -1).Address(), "$A$3:$B$4");
    EXPECT_EQ(h.Rows(3).Address(), "$3:$3");
    EXPECT_EQ(h.Range("D:F").Address(), "$D:$F");
    EXPECT_EQ(r.EntireColumn().Address(), "$B:$C");
    // The two corners may come in either order; the result runs from the top left to the bottom
    // right.
    EXPECT_EQ(h.Range(h.Range("C2"), h.Range("A1")).Address(), "$A$1:$C$2");
}
