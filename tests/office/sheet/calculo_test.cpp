// Computing workbooks a candidate can make in a second that cost the engine
// much more: long chains of dependent cells, ranges as wide as the grid.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "office/opc/zip_de_prueba.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/plazo.hpp"
#include "support/archivos.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;

namespace {

double Num(const Variant& v) { return v.Tipo() == TipoVariant::Double ? v.Real() : static_cast<double>(v.Entero()); }

// A workbook of one sheet "Hoja1" whose <sheetData> is `filas`, as an editor writes it.
std::string LibroConFilas(const std::string& filas) {
    const char* tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";
    const char* rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    const char* libro =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const char* libroRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const std::string hoja =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
        filas + "</sheetData></worksheet>";
    return prueba::ZipCrudo({{"[Content_Types].xml", tipos},
                             {"_rels/.rels", rels},
                             {"xl/workbook.xml", libro},
                             {"xl/_rels/workbook.xml.rels", libroRels},
                             {"xl/worksheets/sheet1.xml", hoja}});
}

// AZ1 = AZ2 + 1, ..., AZ(n-1) = AZn + 1, AZn = 1: filled down in a second,
// each cell waits for the one below it.
TEST(Calculo, UnaCadenaLargaDeCeldasDaSuValor) {
    struct Caso {
        int celdas;
        const char* forma;  // the formula of row i, on the row below
    } casos[] = {
        {20000, "=AZ%d+1"},
        {20000, "=SUM(AZ%d)+1"},  // through the parse tree rather than plain arithmetic
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        Application app;
        auto& h = app.Workbooks().Add().Sheets().Item(1L);
        char texto[32];
        for (int i = 1; i < c.celdas; ++i) {
            std::snprintf(texto, sizeof texto, c.forma, i + 1);
            h.Cells(i, 52).Formula(texto);
        }
        h.Cells(c.celdas, 52).Value(Variant(1.0));
        EXPECT_EQ(Num(h.Range("AZ1").Value()), c.celdas);
        EXPECT_EQ(Num(h.Range("AZ2").Value()), c.celdas - 1);
    }
}

TEST(Calculo, UnaCadenaDeCienMilCeldasLeidaDeArchivo) {
    const int n = 100000;
    std::string filas;
    for (int i = 1; i < n; ++i)
        filas += "<row r=\"" + std::to_string(i) + "\"><c r=\"AZ" + std::to_string(i) + "\"><f>AZ" +
                 std::to_string(i + 1) + "+1</f><v>0</v></c></row>";
    filas += "<row r=\"" + std::to_string(n) + "\"><c r=\"AZ" + std::to_string(n) + "\"><v>1</v></c></row>";
    soporte::CarpetaTemporal carpeta("tervoxa_cadena");
    Application app;
    auto& h = app.Workbooks().Open(carpeta.Escribe("cadena.xlsx", LibroConFilas(filas))).Sheets().Item(1L);
    EXPECT_EQ(Num(h.Range("AZ1").Value()), n);
}

// A circle longer than the cells computed one inside the other ends with the
// value the file holds, as a short one does.
TEST(Calculo, UnCirculoLargoTermina) {
    for (int n : {3, 5000}) {
        SCOPED_TRACE(n);
        std::string filas;
        for (int i = 1; i <= n; ++i)
            filas += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\"><f>A" +
                     std::to_string(i % n + 1) + "+1</f><v>" + std::to_string(i) + "</v></c></row>";
        soporte::CarpetaTemporal carpeta("tervoxa_circulo");
        Application app;
        auto& h = app.Workbooks().Open(carpeta.Escribe("circulo.xlsx", LibroConFilas(filas))).Sheets().Item(1L);
        // A1 waits for A2 ... for An, which finds A1 being computed and takes its file value 1.
        EXPECT_EQ(Num(h.Range("A1").Value()), 1 + n);
    }
}

// A value in the far corner of the grid: the ranges over it cost what the
// sheet holds, and the empty cells between keep their meaning.
TEST(Calculo, LosRangosDeTodaLaCuadriculaRecorrenLasCeldasQueHay) {
    Application app;
    auto& libro = app.Workbooks().Add();
    auto& h = libro.Sheets().Item(1L);
    h.Range("A1").Value(Variant(1.0));
    h.Range("B2").Formula("=\"\"");
    h.Range("AMJ1048576").Value(Variant(5.0));
    h.Range("XFD1048576").Value(Variant(7.0));
    auto& otra = libro.Sheets().Add();
    const double celdas = 16384.0 * 1048576.0;
    const std::pair<std::string, double> casos[] = {
        {"=SUM(Hoja1!A1:AMJ1048576)", 6},
        {"=SUM(Hoja1!A1:XFD1048576)", 13},
        {"=COUNTBLANK(Hoja1!A1:XFD1048576)", celdas - 3},     // the formula giving "" counts as blank
        {"=COUNTIF(Hoja1!A1:XFD1048576,\"=\")", celdas - 4},  // only truly empty cells
        {"=VLOOKUP(5,Hoja1!AMJ1:AMK1048576,2,FALSE)", 0},     // the cell found is empty
        {"=MATCH(7,Hoja1!XFD:XFD,0)", 1048576},
    };
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& [formula, esperado] : casos) {
        otra.Range("C3").Formula(formula);
        EXPECT_EQ(Num(otra.Range("C3").Value()), esperado) << formula;
    }
    // Loose: walking every address took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
}

// Past the limit set around the grading, reading a formula cell stops the work.
TEST(Calculo, ElPlazoAgotadoDetieneElCalculo) {
    Application app;
    auto& h = app.Workbooks().Add().Sheets().Item(1L);
    h.Range("A1").Formula("=B1+1");
    Plazo plazo(std::chrono::steady_clock::duration::zero());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THROW(h.Range("A1").Value(), PlazoAgotado);
}

}  // namespace
