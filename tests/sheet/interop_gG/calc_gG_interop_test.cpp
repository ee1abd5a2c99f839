// The window split, list validation and custom number format items, done
// through LibreOffice Calc's own commands on the scenario and graded on the
// .xlsx Calc saves.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/motor.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The shell's "command -v" exits with 0 only when it finds soffice on the PATH.
bool HaySoffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// A case stands alone: it starts from a newly written scenario and has its own Calc run, and
// nombre gives its files their names.
struct Caso {
    const char* nombre;
    int item;
    const char* pasos;  // JSON for resuelve_en_calc.py
    int puntaje;
    const char* diagnostico;
};

// A split at A8 leaves rows 1 to 7 above it, hence "7 y 8" in the diagnosis, and "primera" scrolls
// the lower panel; without it that panel starts at row 8. For item 87 a typed list and a cell
// range are both accepted, but the rule must cover G3:G18, so stopping at G10 scores 0.
const Caso kCasos[] = {
    {"item51_resuelto", 51, R"([{"divide": "Ventas", "en": "A8", "primera": 51}])", 1, ""},
    {"item51_sin_desplazar", 51, R"([{"divide": "Ventas", "en": "A8"}])", 0,
     "Dividió la ventana entre las filas '7 y 8' pero estableció la fila ('8') como la primer fila del panel "
     "inferior en lugar de la fila '51'"},
    {"item51_filas_5_y_6", 51, R"([{"divide": "Ventas", "en": "A6", "primera": 51}])", 0,
     "Dividió la ventana entre las filas ('5 y 6') en lugar de las filas '7 y 8'"},
    {"item89_resuelto", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR\"0"}])", 1, ""},
    {"item89_general", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR \"General"}])", 1, ""},
    {"item89_decimales", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR\"0.00"}])", 0,
     "El formato personalizado (' XR0.00 ') que eligio contiene decimales y no corresponde con el solicitado."},
    {"item87_lista_escrita", 87, R"([{"lista": "Objetivos!G3:G18", "origen": "\"ALCANZADO\";\"NO ALCANZADO\""}])", 1,
     ""},
    {"item87_lista_de_celdas", 87, R"([{"lista": "Objetivos!G3:G18", "origen": "$J$3:$J$4"}])", 1, ""},
    {"item87_parte_del_rango", 87, R"([{"lista": "Objetivos!G3:G10", "origen": "$J$3:$J$4"}])", 0,
     "No aplicó una regla de validación a todo el rango solicitado."},
};

// Reads in binary mode, since an .xlsx is a zip archive. A file that cannot be opened gives an
// empty string, which is why the test checks that it exists first.
std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Quotes a shell argument, turning each inner ' into '\'' (a'b becomes 'a'\''b'). The steps need
// it: they contain spaces, double quotes and references such as $J$3 that the shell would
// otherwise expand.
std::string Comillas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

TEST(ItemsEnCalc, CalificaLoQueCalcGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tervoxa_gG_calc_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = fs::path(TERVOXA_SOURCE_DIR) / "tests/sheet/resuelve_en_calc.py";
    for (const Caso& k : kCasos) {
        SCOPED_TRACE(k.nombre);
        const fs::path entrada = dir / (std::string(k.nombre) + "_escenario.xlsx");
        const fs::path salida = dir / (std::string(k.nombre) + ".xlsx");
        {
            // The stream lives in its own block so that it is closed, and the scenario fully
            // written, before Calc opens the file.
            std::ofstream f(entrada, std::ios::binary);
            f << escenarios::Construye(*escenarios::DeReactivo(k.item), "TERVOXA.XLSX");
        }
        // If Calc hangs, "timeout" ends it after 240 seconds and returns a nonzero status, which
        // fails the check below.
        const std::string cmd = "timeout 240 /usr/bin/python3 " + Comillas(script.string()) + " " +
                                Comillas(entrada.string()) + " " + Comillas(salida.string()) + " " +
                                Comillas((dir / "perfil").string()) + " " + Comillas(k.pasos) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ASSERT_TRUE(fs::exists(salida));
        BancoHoja b;
        // The bytes come from the case's own file, but the workbook is opened under the name
        // TERVOXA.XLSX.
        b.App().Workbooks().Open(dir / "TERVOXA.XLSX", Lee(salida)).Activate();
        auto r = b.Califica(k.item, 1);
        EXPECT_EQ(r.puntaje, k.puntaje);
        // Makes sure there is exactly one row before its diagnosis is read.
        ASSERT_EQ(r.filas.size(), 1u);
        // The expected text goes through the engine's message cleaning, so the table holds it as
        // it is before that step.
        EXPECT_EQ(r.Diagnostico(), motor::LimpiaMensaje(k.diagnostico));
        EXPECT_TRUE(r.bitacora.empty());
    }
    // With an error code, a folder that cannot be deleted does not throw and fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
