#pragma once
// What the tests that hand workbooks to LibreOffice Calc share: the shared
// test support (whether the editor and its Python bridge are installed,
// shell quoting, reading and writing files), a scratch folder per case, the
// command line of the scripts beside these tests (resuelve_en_calc.py and the
// like) and the check of a one-row grade.
//
//   if (!prueba_calc::HaySoffice()) GTEST_SKIP() << ...;
//   const auto carpeta = prueba_calc::Carpeta("tervoxa_calc", k.nombre);
//   const fs::path& dir = carpeta.Ruta();
//   const std::string cmd = prueba_calc::ComandoResuelve(entrada, salida, dir / "perfil", k.pasos);
//   ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

#include "engine/motor.hpp"
#include "sheet/prueba_hoja.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace prueba_calc {

namespace fs = std::filesystem;

using tervoxa::soporte::Comillas;
using tervoxa::soporte::Escribe;
using tervoxa::soporte::HaySoffice;
using tervoxa::soporte::Lee;
using tervoxa::soporte::PerfilDeEditor;

// A scratch folder for a case the editor works on, named after the prefix
// and the case; removed afterwards unless the test failed (what the editor
// wrote then stays for a look).
inline tervoxa::soporte::CarpetaTemporal Carpeta(const std::string& prefijo, const std::string& sufijo = {}) {
    tervoxa::soporte::CarpetaTemporal c(sufijo.empty() ? prefijo : prefijo + "_" + sufijo);
    c.ConservaSiFalla();
    return c;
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
// stores the workbook as .xlsx at `salida`, with its own editor profile,
// written into `perfil` here as an editor session writes it: the editor
// plays the candidate in Spanish, with the program's regional setting.
// `pantalla`: an X display ("" headless) the editor runs on, its workbook
// in a window as a candidate has it.
inline std::string ComandoResuelve(const fs::path& entrada, const fs::path& salida, const fs::path& perfil,
                                   const std::string& pasos, int segundos = 180, const std::string& pantalla = {}) {
    const std::string cmd = ComandoPython(
        "resuelve_en_calc.py", {entrada.string(), salida.string(), PerfilDeEditor(perfil).string(), pasos}, segundos);
    if (pantalla.empty()) return cmd;
    return "DISPLAY=" + Comillas(pantalla) + " SAL_USE_VCLPLUGIN=gen " + cmd + " --pantalla";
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
