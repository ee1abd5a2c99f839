// grade-item as a user runs it: the scenario written as the adapter prepares
// it, then graded untouched and after the candidate's work.
#include "sheet/prueba_hoja.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_hoja;

// The command's output (with its error output when `errores`); its exit status into rc.
std::string Ejecuta(const std::string& cmd, int& rc, bool errores = false) {
    return soporte::Salida(cmd + (errores ? " 2>&1" : " 2>/dev/null"), &rc);
}

TEST(GradeItem, EscribeElEscenarioYCalificaUnDocumento) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    ASSERT_TRUE(fs::exists(exe));
    const soporte::CarpetaTemporal dir("tervoxa_grade_item");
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
}

// grade-item in a folder of its own, with the scenarios it writes.
class GradeItemEn : public ::testing::Test {
protected:
    // The item's scenario as grade-item writes it; empty when it fails.
    fs::path Escenario(int item) {
        const fs::path e = dir / ("e" + std::to_string(item) + ".xlsx");
        int rc = -1;
        Ejecuta(exe + " hojalen " + std::to_string(item) + " --scenario '" + e.string() + "'", rc);
        return rc == 0 ? e : fs::path();
    }
    const std::string exe = (fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item").string();
    const soporte::CarpetaTemporal dir{"tervoxa_grade_item_en"};
};

// The items that compare the candidate's workbook with a pristine copy of
// the scenario get it from the host, as at "Evaluar": untouched, they are
// not solved (no failure for a copy never opened).
TEST_F(GradeItemEn, LosReactivosQueAbrenElOriginalLoTienen) {
    for (const int item : {35, 43}) {
        SCOPED_TRACE(item);
        const fs::path escenario = Escenario(item);
        ASSERT_FALSE(escenario.empty());
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen " + std::to_string(item) + " '" + escenario.string() + "'", rc),
                  "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
        EXPECT_EQ(rc, 0);
    }
}

// A document saved under the candidate's own name is graded bound to the
// name and folder given with --como, which the file does not carry (the rows
// come cleaned as stored: no apostrophes).
TEST_F(GradeItemEn, ComoDaElNombreYLaCarpetaDelDocumento) {
    const fs::path escenario = Escenario(54);
    ASSERT_FALSE(escenario.empty());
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
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen 54" + como + " '" + escenario.string() + "'", rc), c.salida);
        EXPECT_EQ(rc, 0);
    }
}

// A document that is no regular file (a link to a device, a pipe nobody
// writes to, a folder) is refused at once instead of read without end.
TEST_F(GradeItemEn, SoloCalificaUnArchivoComun) {
    for (const auto& p : soporte::EntradasNoComunes(dir.Ruta())) {
        SCOPED_TRACE(p);
        int rc = -1;
        const std::string salida = Ejecuta("timeout 60 " + exe + " hojalen 14 '" + p.string() + "'", rc, true);
        EXPECT_NE(salida.find("cannot read " + p.string() + ": No es un archivo común"), std::string::npos) << salida;
        EXPECT_NE(rc, 0);
    }
}

// The programs without items yet say so, and fail.
TEST_F(GradeItemEn, LosProgramasSinReactivosLoDicen) {
    for (const char* programa : {"textalen", "diapolen"}) {
        SCOPED_TRACE(programa);
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " " + programa + " 1 libro.docx", rc, true),
                  std::string("grade-item: ") + programa + " has no items yet\n");
        EXPECT_NE(rc, 0);
    }
}

}  // namespace
