// Workbooks written by LibreOffice (converted from a flat ODF spreadsheet the
// test writes) read as the editor wrote them; and a workbook our model saved
// reads back in LibreOffice. Skipped when soffice is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "office/sheet/modelo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;

namespace {

// Each formula carries its stored result, and the results agree with the formulas: C2 is 1 + 20 =
// 21, B3 is 20 * 2 = 40, and C3 counts 1 and 2 but not the text "Año", giving 2. The accents and
// the blank in the sheet names test how names travel through the conversion and into references
// between sheets.
const char* kFods = R"FODS(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:percentage-style style:name="N10"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
  <style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:background-color="#ffff00"/><style:text-properties fo:font-weight="bold" fo:color="#ff0000" fo:font-style="italic"/></style:style>
  <style:style style:name="ce2" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N10"/>
 </office:automatic-styles>
 <office:body><office:spreadsheet>
  <table:table table:name="Nómina">
   <table:table-row>
    <table:table-cell office:value-type="string" table:style-name="ce1"><text:p>Año</text:p></table:table-cell>
    <table:table-cell office:value-type="float" office:value="10"><text:p>10</text:p></table:table-cell>
    <table:table-cell office:value-type="percentage" office:value="0.25" table:style-name="ce2"><text:p>25.00%</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
    <table:table-cell table:formula="of:=[.B1]*2" office:value-type="float" office:value="20"><text:p>20</text:p></table:table-cell>
    <table:table-cell table:formula="of:=SUM([.A2:.B2])" office:value-type="float" office:value="21"><text:p>21</text:p></table:table-cell>
   </table:table-row>
   <table:table-row>
    <table:table-cell office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
    <table:table-cell table:formula="of:=[.B2]*2" office:value-type="float" office:value="40"><text:p>40</text:p></table:table-cell>
    <table:table-cell table:formula="of:=COUNTIF([.A1:.A3];&quot;&gt;0&quot;)" office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
   </table:table-row>
  </table:table>
  <table:table table:name="Gráfico de datos">
   <table:table-row><table:table-cell table:formula="of:=['Nómina'.C2]+1" office:value-type="float" office:value="22"><text:p>22</text:p></table:table-cell></table:table-row>
  </table:table>
 </office:spreadsheet></office:body>
</office:document>
)FODS";

// Gives each test its own folder and a way to run soffice on a file in it.
class ConLibreOffice : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and the test body does not run, so no test goes on with an
    // empty dir_.
    void SetUp() override {
        // Only soffice: the conversions run without its scripting bridge.
        if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
        carpeta_.emplace("sheet_interop");
        dir_ = carpeta_->Ruta();
    }
    // Converts `origen` with LibreOffice into the given filter; returns the new file.
    std::filesystem::path Convertir(const std::filesystem::path& origen, const std::string& filtro,
                                    const std::string& extension) {
        // The output has a folder of its own because soffice keeps the base name: formatos.xlsx
        // converted to xlsx would otherwise land on its own source.
        auto salida = dir_ / ("salida_" + extension);
        std::filesystem::create_directories(salida);
        // The profile lives in the test folder, so the run does not depend on the user's settings
        // or on another soffice that is already open. The timeout turns a conversion that hangs
        // into a non-zero exit. The filter and the paths go between single quotes, so none of them
        // may contain one.
        std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://" +
                          (dir_ / "perfil").string() + " --convert-to '" + filtro + "' --outdir '" +
                          salida.string() + "' '" + origen.string() + "' >/dev/null 2>&1";
        // An ASSERT cannot be used in a function that returns a value, so a failed conversion is
        // recorded here and the path is returned all the same. Two of the callers then assert that
        // the file exists.
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return salida / (origen.stem().string() + "." + extension);
    }
    // Optional because the folder is made in SetUp, after the check for soffice; a skipped test
    // creates none.
    std::optional<soporte::CarpetaTemporal> carpeta_;
    std::filesystem::path dir_;
};

// A number may be held as a Double or as an integer kind, and this brings both to double. It is
// meant for cells known to hold numbers.
double Num(const Variant& v) { return v.Tipo() == TipoVariant::Double ? v.Real() : static_cast<double>(v.Entero()); }

}  // namespace

TEST_F(ConLibreOffice, LeeLoQueEscribeElEditor) {
    auto fods = dir_ / "prueba.fods";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // soffice opens it.
    std::ofstream(fods) << kFods;
    auto xlsx = Convertir(fods, "xlsx", "xlsx");
    ASSERT_TRUE(std::filesystem::exists(xlsx));

    Application app;
    auto& libro = app.Workbooks().Open(xlsx);
    EXPECT_EQ(libro.FileFormat(), xlOpenXMLWorkbook);
    ASSERT_EQ(libro.Sheets().Count(), 2);
    // The lookup ignores case for accented letters too, while Name() returns the spelling found in
    // the file.
    auto& h = libro.Sheets().Item("NÓMINA");
    EXPECT_EQ(h.Name(), "Nómina");
    EXPECT_EQ(libro.Sheets().Item(2L).Name(), "Gráfico de datos");

    EXPECT_EQ(h.Range("A1").Value().Texto(), "Año");
    EXPECT_EQ(Num(h.Range("B1").Value()), 10);
    // From here the formulas show the way from the ODF form to ours: [.B1]*2 in the source is B1*2
    // here, and the ";" of COUNTIF becomes "," in Formula but stays ";" in FormulaLocal.
    EXPECT_EQ(h.Range("B2").Formula().Texto(), "=B1*2");
    EXPECT_EQ(h.Range("C2").Formula().Texto(), "=SUM(A2:B2)");
    EXPECT_EQ(h.Range("C3").Formula().Texto(), "=COUNTIF(A1:A3,\">0\")");
    EXPECT_EQ(h.Range("C3").FormulaLocal().Texto(), "=CONTAR.SI(A1:A3;\">0\")");
    EXPECT_EQ(Num(h.Range("B3").Value()), 40);
    EXPECT_EQ(Num(h.Range("C2").Value()), 21);
    EXPECT_EQ(Num(h.Range("C3").Value()), 2);
    // The formula refers to the other sheet: 21 in C2 of Nómina plus 1.
    EXPECT_EQ(Num(libro.Sheets().Item(2L).Range("A1").Value()), 22);
    // The four cells of B2:C3 hold formulas, so the range has one common answer.
    EXPECT_TRUE(h.Range("B2:C3").HasFormula().Booleano());

    EXPECT_TRUE(h.Range("A1").Font().Bold().Booleano());
    EXPECT_TRUE(h.Range("A1").Font().Italic().Booleano());
    // Colours are numbers with red in the lowest byte: #ff0000 gives 255, and #ffff00 gives 255 +
    // 255*256 = 65535.
    EXPECT_EQ(h.Range("A1").Font().Color().Entero(), 255);
    EXPECT_EQ(h.Range("A1").Font().ColorIndex().Entero(), 3);
    EXPECT_EQ(h.Range("A1").Interior().Color().Entero(), 65535);
    EXPECT_EQ(h.Range("A1").Interior().ColorIndex().Entero(), 6);
    // B1 has no fill of its own, which is reported as xlNone and not as white.
    EXPECT_EQ(h.Range("B1").Interior().ColorIndex().Entero(), xlNone);
    EXPECT_EQ(h.Range("C1").NumberFormat().Texto(), "0.00%");
    EXPECT_EQ(h.Range("B1").NumberFormat().Texto(), "General");
    EXPECT_FALSE(h.Rows(1).Hidden().Booleano());
}

// LibreOffice writes a backslash before characters that need none
// ("\$#,##0.00"); the codes read as the application shows them.
TEST_F(ConLibreOffice, LosFormatosNumericosDelEditorSeLeenComoLosMuestraLaAplicacion) {
    // First the code set in our model, then the code expected after LibreOffice has rewritten the
    // file. Quotes or a backslash around a plain "-" go away because the sign shows as itself; the
    // backslash before "#" has to stay, since a bare "#" is a digit placeholder, and so do the
    // quotes around " de ".
    const std::pair<const char*, const char*> casos[] = {
        {"$#,##0.00", "$#,##0.00"},
        {"_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)", "_($* #,##0.00_);_($* (#,##0.00);_($* -??_);_(@_)"},
        {"0.00%", "0.00%"},
        {"#,##0.00", "#,##0.00"},
        {"[$-80A]d\" de \"mmmm\" de \"yyyy;@", "[$-80A]d\" de \"mmmm\" de \"yyyy;@"},
        {"0\\-0", "0-0"},
        {"\\#0", "\\#0"},
    };
    // The block below ends the first application before the conversion, so the codes checked later
    // come from the converted file.
    auto origen = dir_ / "formatos.xlsx";
    {
        Application app;
        auto& libro = app.Workbooks().Add();
        // Case number n goes to row n of column A; the loop that reads them back counts in the
        // same order.
        long fila = 1;
        for (const auto& c : casos) {
            auto r = libro.Sheets().Item(1L).Cells(fila++, 1);
            r.Value(Variant(1234.5));
            r.NumberFormat(c.first);
        }
        libro.SaveAs(origen, xlOpenXMLWorkbook);
    }
    auto xlsx = Convertir(origen, "xlsx", "xlsx");
    ASSERT_TRUE(std::filesystem::exists(xlsx));
    Application app;
    auto& h = app.Workbooks().Open(xlsx).Sheets().Item(1L);
    long fila = 1;
    for (const auto& c : casos) EXPECT_EQ(h.Cells(fila++, 1).NumberFormat().Texto(), c.second) << c.first;
}

TEST_F(ConLibreOffice, ElEditorLeeLoQueGuardaElModelo) {
    Application app;
    // With a single sheet there is no doubt about which one the CSV holds.
    app.SheetsInNewWorkbook = 1;
    auto& l = app.Workbooks().Add();
    auto& h = l.Sheets().Item(1L);
    h.Name("Ventas año");
    h.Range("A1").Value(Variant("Descripción"));
    h.Range("A2").Value(Variant(3.5));
    h.Range("A3").Value(Variant(4.0));
    h.Range("A4").Formula("=SUM(A2:A3)*2");
    h.Range("A1").Font().Bold(true);
    auto ruta = dir_ / "modelo.xlsx";
    l.SaveAs(ruta, xlOpenXMLWorkbook);

    auto csv = Convertir(ruta, "csv:Text - txt - csv (StarCalc):44,34,76", "csv");
    // The last line is the result of the formula, (3.5 + 4) * 2 = 15, and 4.0 is written without
    // decimals. The accents in the first line show that the text came through in UTF-8.
    EXPECT_EQ(soporte::Lee(csv), "Descripción\n3.5\n4\n15\n");
}
