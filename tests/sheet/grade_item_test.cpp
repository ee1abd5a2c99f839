// grade-item as a user runs it: the scenario written as the adapter prepares
// it, then graded untouched and after the candidate's work.
#include "sheet/prueba_hoja.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_hoja;

// The command's standard output; its exit status into rc.
std::string Ejecuta(const std::string& cmd, int& rc) { return soporte::Salida(cmd + " 2>/dev/null", &rc); }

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

}  // namespace
