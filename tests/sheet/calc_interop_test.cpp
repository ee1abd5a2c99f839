// Items solved in LibreOffice Calc: the scenario is written as the program
// carries it, the candidate's work is done in the editor through its UNO
// bridge and saved as .xlsx by the editor, and the grader reads that file.
// Skipped when soffice is not installed.
#include "sheet/prueba_hoja.hpp"

#include <cstdlib>

namespace {

using namespace prueba_hoja;

bool HaySoffice() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0 &&
           std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") == 0;
}

std::string Comillas(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += "'\\''";
        else r += c;
    }
    return r + "'";
}

struct EnCalc {
    const char* nombre;
    int id;
    const char* pasos;  // JSON steps for resuelve_en_calc.py
    int puntaje;
    const char* diagnostico;
};
void PrintTo(const EnCalc& c, std::ostream* os) { *os << c.nombre; }

class ResueltoEnCalc : public ::testing::TestWithParam<EnCalc> {};

TEST_P(ResueltoEnCalc, ElCalificadorLeeLoQueGuardoElEditor) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const EnCalc& k = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("tervoxa_calc_" + std::to_string(::getpid()) + "_" + k.nombre);
    fs::create_directories(dir);
    const fs::path escenario = dir / "TERVOXA.XLSX";
    const fs::path salida = dir / "RESUELTO.XLSX";
    {
        const std::string bytes = escenarios::Construye(*escenarios::DeReactivo(k.id));
        std::ofstream(escenario, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string cmd = "timeout 180 /usr/bin/python3 " +
                            Comillas(std::string(TERVOXA_SOURCE_DIR) + "/tests/sheet/resuelve_en_calc.py") + " " +
                            Comillas(escenario.string()) + " " + Comillas(salida.string()) + " " +
                            Comillas((dir / "perfil").string()) + " " + Comillas(k.pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(fs::exists(salida));

    BancoHoja b;
    b.Abre(salida);
    auto r = b.Califica(k.id, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResueltoEnCalc,
    ::testing::Values(
        EnCalc{"item13", 13, R"j([{"celda":"Ventas!E2","formula":"=D2*100/B2"}])j", 1, ""},
        EnCalc{"item15", 15, R"j([{"celda":"AGENTES!G3","formula":"=IF(F3>=E3;\"CUMPLIÓ\";\"NO CUMPLIÓ\")"}])j", 1,
               ""},
        EnCalc{"item25", 25, R"j([{"reemplaza":"Nomina","de":"Desarrollo","por":"Investigación"}])j", 1, ""},
        EnCalc{"item33", 33, R"j([{"celda":"Objetivos!E20","formula":"=SUM(Tabla1[Alcanzado])"}])j", 1, ""},
        EnCalc{"item37_copia", 37, R"j([{"celda":"Ventas!E2","formula":"=D2/B2"},{"copia":"Ventas!E2","a":"E3:E13"}])j",
               1, ""},
        EnCalc{"item37_absoluta", 37,
               R"j([{"celda":"Ventas!E2","formula":"=$D$2/$B$2"},{"copia":"Ventas!E2","a":"E3:E13"}])j", 0,
               "No realizó correctamente el copiado de la formula a la celda E3"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
