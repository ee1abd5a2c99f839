#pragma once
// What the tests that hand workbooks to LibreOffice Calc share: whether the
// editor (and its Python bridge) is installed, shell quoting, reading and
// writing files, a scratch folder per run, the command line of the scripts
// beside these tests (resuelve_en_calc.py and the like) and the check of a
// one-row grade.
//
//   if (!prueba_calc::HaySoffice()) GTEST_SKIP() << ...;
//   const fs::path dir = prueba_calc::Carpeta("tervoxa_calc", k.nombre);
//   const std::string cmd = prueba_calc::ComandoResuelve(entrada, salida, dir / "perfil", k.pasos);
//   ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/motor.hpp"
#include "sheet/prueba_hoja.hpp"

namespace prueba_calc {

namespace fs = std::filesystem;

// soffice on the PATH and, unless `conUno` is false, python3 able to import
// its bridge.
inline bool HaySoffice(bool conUno = true) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) return false;
    return !conUno || std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") == 0;
}

// `s` as one single-quoted word for /bin/sh.
inline std::string Comillas(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

inline std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes `bytes` at `p`, creating its folder.
inline void Escribe(const fs::path& p, const std::string& bytes) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A scratch folder under the system's temporary folder, named after the
// prefix, this process and an optional suffix; created, not emptied.
inline fs::path Carpeta(const std::string& prefijo, const std::string& sufijo = {}) {
    const fs::path dir = fs::temp_directory_path() /
                         (prefijo + "_" + std::to_string(::getpid()) + (sufijo.empty() ? "" : "_" + sufijo));
    fs::create_directories(dir);
    return dir;
}

// The shell command running tests/sheet/<script> with python3 on the given
// arguments (each quoted), under `timeout` when `segundos` is not 0.
inline std::string ComandoPython(const std::string& script, std::initializer_list<std::string> args,
                                 int segundos) {
    std::string cmd = segundos > 0 ? "timeout " + std::to_string(segundos) + " " : "";
    cmd += "/usr/bin/python3 " + Comillas(std::string(TERVOXA_SOURCE_DIR) + "/tests/sheet/" + script);
    for (const std::string& a : args) cmd += " " + Comillas(a);
    return cmd;
}

// A case solved in the editor: the item's scenario, the candidate's work as
// a JSON list of steps, and the grade expected of what the editor saved.
struct CasoCalc {
    const char* nombre;
    int item;
    const char* pasos;
    int puntaje;
    const char* diagnostico;
};
inline void PrintTo(const CasoCalc& c, std::ostream* os) { *os << c.nombre; }

// resuelve_en_calc.py: opens `entrada`, applies `pasos` (a JSON list) and
// stores the workbook as .xlsx at `salida`, with its own editor profile.
inline std::string ComandoResuelve(const fs::path& entrada, const fs::path& salida, const fs::path& perfil,
                                   const std::string& pasos, int segundos = 180) {
    return ComandoPython("resuelve_en_calc.py", {entrada.string(), salida.string(), perfil.string(), pasos}, segundos);
}

// A grade of one row: its points, its diagnosis (as the engine cleans it)
// and no entries in the event log.
inline void EsperaFila(const prueba_hoja::Resultado& r, int puntaje, const std::string& diagnostico) {
    EXPECT_EQ(r.puntaje, puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), tervoxa::motor::LimpiaMensaje(diagnostico));
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

}  // namespace prueba_calc
