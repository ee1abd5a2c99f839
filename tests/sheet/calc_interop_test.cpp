// Items solved in LibreOffice Calc: the scenario is written as the program
// carries it, the candidate's work is done in the editor through its UNO
// bridge and saved as .xlsx by the editor, and the grader reads that file.
// Skipped when soffice is not installed.
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

class ResueltoEnCalc : public ::testing::TestWithParam<CasoCalc> {};

TEST_P(ResueltoEnCalc, ElCalificadorLeeLoQueGuardoElEditor) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const CasoCalc& k = GetParam();
    const auto carpeta = Carpeta("tervoxa_calc", k.nombre);
    const fs::path& dir = carpeta.Ruta();
    const fs::path escenario = dir / "TERVOXA.XLSX";
    const fs::path salida = dir / "RESUELTO.XLSX";
    Escribe(escenario, escenarios::Construye(*escenarios::DeReactivo(k.item)));
    const std::string cmd = ComandoResuelve(escenario, salida, dir / "perfil", k.pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(fs::exists(salida));

    BancoHoja b;
    b.Abre(salida);
    auto r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResueltoEnCalc,
    ::testing::Values(
        CasoCalc{"item13", 13, R"j([{"celda":"Ventas!E2","formula":"=D2*100/B2"}])j", 1, ""},
        CasoCalc{"item15", 15, R"j([{"celda":"AGENTES!G3","formula":"=IF(F3>=E3;\"CUMPLIÓ\";\"NO CUMPLIÓ\")"}])j", 1,
               ""},
        CasoCalc{"item25", 25, R"j([{"reemplaza":"Nomina","de":"Desarrollo","por":"Investigación"}])j", 1, ""},
        CasoCalc{"item33", 33, R"j([{"celda":"Objetivos!E20","formula":"=SUM(Tabla1[Alcanzado])"}])j", 1, ""},
        CasoCalc{"item37_copia", 37, R"j([{"celda":"Ventas!E2","formula":"=D2/B2"},{"copia":"Ventas!E2","a":"E3:E13"}])j",
               1, ""},
        CasoCalc{"item37_absoluta", 37,
               R"j([{"celda":"Ventas!E2","formula":"=$D$2/$B$2"},{"copia":"Ventas!E2","a":"E3:E13"}])j", 0,
               "No realizó correctamente el copiado de la formula a la celda E3"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The editor that plays the candidate runs as the program's own session
// starts it: Spanish menus, the program's regional setting for numbers and
// dates, new text in Spanish.
TEST(JugadorEnCalc, ElEditorEstaEnEspanolConLaConfiguracionRegionalDelPrograma) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const auto carpeta = Carpeta("tervoxa_calc", "idioma");
    const fs::path& dir = carpeta.Ruta();
    const fs::path escenario = dir / "TERVOXA.XLSX";
    const fs::path salida = dir / "AJUSTES.XLSX";
    Escribe(escenario, escenarios::Construye(*escenarios::DeReactivo(13)));
    const std::string pasos =
        R"j([{"configuracion":"Ventas!H1","nodo":"/org.openoffice.Setup/L10N","clave":"ooLocale"},)j"
        R"j({"configuracion":"Ventas!H2","nodo":"/org.openoffice.Setup/L10N","clave":"ooSetupSystemLocale"},)j"
        R"j({"configuracion":"Ventas!H3","nodo":"/org.openoffice.Office.Linguistic/General","clave":"DefaultLocale"}])j";
    const std::string cmd = ComandoResuelve(escenario, salida, dir / "perfil", pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    hoja::Application app;
    auto& ventas = app.Workbooks().Open(salida).Sheets().Item("Ventas");
    const std::string regional = RegionalActual().nombre;
    EXPECT_EQ(CStr(ventas.Range("H1").Value()), "es");
    EXPECT_EQ(CStr(ventas.Range("H2").Value()), regional);
    EXPECT_EQ(CStr(ventas.Range("H3").Value()), regional == "es-ES" ? "es-ES" : "es-MX");
}

// A chain of 100,000 cells filled down in the editor, and a sum over the
// editor's whole grid with a value in its far corner: the model computes
// what the editor computed, with a bounded stack and without walking the
// empty addresses between.
TEST(CalculoEnCalc, CadenaLargaYSumaDeTodaLaCuadricula) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const auto carpeta = Carpeta("tervoxa_calc", "cadena");
    const fs::path entrada = carpeta.Ruta() / "LIBRO.XLSX";
    const fs::path salida = carpeta.Ruta() / "CADENA.XLSX";
    {
        hoja::Application app;
        app.Workbooks().Add().SaveAs(entrada);
    }
    const std::string pasos =
        R"j([{"celda":"Hoja1!AZ1","formula":"=AZ2+1"},{"rellena":"Hoja1!AZ1:AZ99999"},)j"
        R"j({"celda":"Hoja1!AZ100000","formula":"1"},{"celda":"Hoja1!AMJ1048576","formula":"5"},)j"
        R"j({"celda":"Hoja1!A1","formula":"=SUM(BA1:AMJ1048576)"}])j";
    const std::string cmd = ComandoResuelve(entrada, salida, carpeta.Ruta() / "perfil", pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    hoja::Application app;
    auto& h = app.Workbooks().Open(salida).Sheets().Item(1L);
    EXPECT_EQ(h.Range("AZ99999").Formula().Texto(), "=AZ100000+1");
    EXPECT_EQ(h.Range("AZ1").Value().Real(), 100000.0);
    EXPECT_EQ(h.Range("A1").Value().Real(), 5.0);
}

}  // namespace
