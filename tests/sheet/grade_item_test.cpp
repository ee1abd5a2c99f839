// grade-item as a user runs it: the scenario written as the adapter prepares
// it, then graded untouched and after the candidate's work.
#include "sheet/prueba_hoja.hpp"

#include <cstdio>

namespace {

using namespace prueba_hoja;

std::string Ejecuta(const std::string& cmd, int& rc) {
    std::string salida;
    FILE* p = ::popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return salida;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) salida += buf;
    rc = ::pclose(p);
    return salida;
}

TEST(GradeItem, EscribeElEscenarioYCalificaUnDocumento) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    ASSERT_TRUE(fs::exists(exe));
    const fs::path dir = fs::temp_directory_path() / ("tervoxa_grade_item_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path escenario = dir / "e14.xlsx";
    int rc = -1;
    Ejecuta(exe.string() + " hojalen 14 --scenario '" + escenario.string() + "'", rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(Ejecuta(exe.string() + " hojalen 14 '" + escenario.string() + "'", rc),
              "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
    EXPECT_EQ(rc, 0);

    // The candidate's work, saved to a file of their own.
    {
        hoja::Application app;
        auto& libro = app.Workbooks().Open(escenario);
        libro.Sheets().Item(1L).Range("E26").Formula("=SUM(F4:F24)");
        libro.SaveAs(dir / "candidato.xlsx");
    }
    EXPECT_EQ(Ejecuta(exe.string() + " hojalen 14 '" + (dir / "candidato.xlsx").string() + "'", rc),
              "1\tIncorrecto\tNo utilizó la función MAX().\nPuntaje\t0\n");
    Ejecuta(exe.string() + " hojalen 14", rc);
    EXPECT_NE(rc, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The items that compare the candidate's workbook with a pristine copy of
// the scenario get it from the host, as at "Evaluar": untouched, they are
// not solved (no failure for a copy never opened).
TEST(GradeItem, LosReactivosQueAbrenElOriginalLoTienen) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    const fs::path dir = fs::temp_directory_path() / ("tervoxa_grade_item_o_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const int item : {35, 43}) {
        SCOPED_TRACE(item);
        const fs::path escenario = dir / ("e" + std::to_string(item) + ".xlsx");
        int rc = -1;
        Ejecuta(exe.string() + " hojalen " + std::to_string(item) + " --scenario '" + escenario.string() + "'", rc);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(Ejecuta(exe.string() + " hojalen " + std::to_string(item) + " '" + escenario.string() + "'", rc),
                  "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
        EXPECT_EQ(rc, 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A document saved under the candidate's own name is graded bound to the
// name and folder given with --como, which the file does not carry (the rows
// come cleaned as stored: no apostrophes).
TEST(GradeItem, ComoDaElNombreYLaCarpetaDelDocumento) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    const fs::path dir = fs::temp_directory_path() / ("tervoxa_grade_item_c_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path escenario = dir / "e54.xlsx";
    int rc = -1;
    Ejecuta(exe.string() + " hojalen 54 --scenario '" + escenario.string() + "'", rc);
    ASSERT_EQ(rc, 0);
    const struct {
        const char* como;
        const char* salida;
    } casos[] = {
        {"", "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n"},
        {"VORTELA/VISITAS.XLSM", "1\tCorrecto\t\nPuntaje\t1\n"},
        {"VORTELA\\VISITAS.xlsx",
         "1\tIncorrecto\tGuardó el archivo con el nombre (VISITAS.XLSX) en lugar de VISITAS.XLSM\nPuntaje\t0\n"},
        {"OTRA/VISITAS.XLSM",
         "1\tIncorrecto\tGuardó el archivo dentro de la carpeta (OTRA en lugar de la carpeta VORTELA.\nPuntaje\t0\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        const std::string como = *c.como ? std::string(" --como '") + c.como + "'" : std::string();
        EXPECT_EQ(Ejecuta(exe.string() + " hojalen 54" + como + " '" + escenario.string() + "'", rc), c.salida);
        EXPECT_EQ(rc, 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The programs without items yet say so, and fail.
TEST(GradeItem, LosProgramasSinReactivosLoDicen) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    for (const char* programa : {"textalen", "diapolen"}) {
        SCOPED_TRACE(programa);
        int rc = -1;
        std::string salida;
        {
            FILE* p = ::popen((exe.string() + " " + programa + " 1 libro.docx 2>&1").c_str(), "r");
            ASSERT_NE(p, nullptr);
            char buf[512];
            while (std::fgets(buf, sizeof buf, p)) salida += buf;
            rc = ::pclose(p);
        }
        EXPECT_EQ(salida, std::string("grade-item: ") + programa + " has no items yet\n");
        EXPECT_NE(rc, 0);
    }
}

}  // namespace
