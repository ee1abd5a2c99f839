#pragma once
// Test bench of the spreadsheet graders: a context on the headless forms
// backend with its own program folder (the event log lands there; the
// shared program set-up), a
// spreadsheet application standing for goAplicacion, the two graders, and
// the item's scenario built in memory and opened as TERVOXA.XLSX.
//
//   BancoHoja b;
//   b.Escenario(13);
//   b.App().ActiveSheet().Range("E2").Formula("=D2*100/B2");
//   auto r = b.Califica(13, 1);   // r.puntaje, r.filas[0].diagnostico
//
// Solutions for the flow test: an item's test file registers how a
// candidate solves the item, working on the opened scenario:
//   const bool kSol13 = prueba_hoja::RegistraSolucion(13, [](hoja::Application& app) { ... });
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "office/sheet/modelo.hpp"
#include "platform/forms/headless.hpp"
#include "scenarios/escenarios.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "support/programa.hpp"

namespace prueba_hoja {

using namespace tervoxa;
using namespace tervoxa::hojacal;
namespace fs = std::filesystem;

struct Resultado {
    std::int16_t puntaje = 0;
    std::vector<hojacal::Fila> filas;
    // Lines the run added to the event log.
    std::vector<std::string> bitacora;
    std::string Diagnostico(std::size_t inciso = 1) const {
        return inciso <= filas.size() ? filas[inciso - 1].diagnostico : std::string("<sin fila>");
    }
};

using Solucion = std::function<void(hoja::Application&)>;

inline std::map<int, Solucion>& Soluciones() {
    static std::map<int, Solucion> m;
    return m;
}
inline bool RegistraSolucion(int id, Solucion s) {
    Soluciones()[id] = std::move(s);
    return true;
}

class BancoHoja {
public:
    BancoHoja();
    ~BancoHoja();

    Contexto& Ctx() { return *programa_.ctx; }
    hoja::Application& App() { return *app_; }
    hojacal::TablasForma& Tablas() { return *tablas_; }

    // Builds item id's scenario, opens it as the active workbook.
    hoja::Workbook& Escenario(int id);
    // Opens a workbook file as the active workbook.
    hoja::Workbook& Abre(const fs::path& ruta);
    // Saves the active workbook as .xlsx under `nombre` in the bench's own
    // folder (gone with the bench); its path.
    fs::path Guarda(std::string_view nombre);
    // Sheet `nombre` of the active workbook.
    hoja::Worksheet& Hoja(std::string_view nombre) { return app_->ActiveWorkbook().Sheets().Item(nombre); }

    // Runs the grader of the item's range, as the engine does at "Evaluar".
    Resultado Califica(int id, int incisos, std::string archivo = {});
    // Runs a given grader the same way.
    Resultado Califica(hojacal::CalificadorHoja& g, int id, int incisos, std::string archivo = {});
    // Every line of the program's event log.
    std::vector<std::string> Bitacora() const;
    // The graders left without a way to open an item's pristine copy, as a
    // tool that grades with neither the window nor a hook.
    void SinAbreOriginal();

private:
    soporte::ProgramaSinPantalla programa_;
    std::unique_ptr<hoja::Application> app_;
    std::shared_ptr<hojacal::TablasForma> tablas_;
    std::shared_ptr<hojacal::CalificadorHoja> g1_, g2_;
};

// One case of an item's table: the candidate's work on the opened scenario
// (none: untouched), the score and the diagnoses of sub-items 1..n as
// stored (cleaned: no trailing blanks).
struct Caso {
    std::string nombre;
    std::function<void(BancoHoja&)> trabajo;
    int puntaje = 0;
    std::vector<std::string> diagnosticos;
};
inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
inline std::string NombreCaso(const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; }

// Builds item id's scenario, plays the case's work, grades and checks score,
// rows and that nothing was logged.
void Comprueba(int id, const Caso& k);

// Writes into cell `celda` of sheet `hoja` of the active workbook what a
// candidate types: a formula ("=..."), a number, or a text.
void Escribe(BancoHoja& b, std::string_view hoja, std::string_view celda, const std::string& texto);
// The same on the active sheet.
std::function<void(BancoHoja&)> Teclea(std::string celda, std::string texto);

// The auxiliary workbook EJRES66 as the program's resource AUXILIARES 301
// (item 66 copies a sheet from it). Once per process.
void RegistraAuxiliar();

}  // namespace prueba_hoja
