#pragma once
// Test bench of the spreadsheet graders: a context on the headless forms
// backend with its own program folder (the event log lands there), a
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
#include "sheet/calificador.hpp"

namespace prueba_hoja {

using namespace tervoxa;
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

    Contexto& Ctx() { return *ctx_; }
    hoja::Application& App() { return *app_; }
    hojacal::TablasForma& Tablas() { return *tablas_; }

    // Builds item id's scenario, opens it as the active workbook.
    hoja::Workbook& Escenario(int id);
    // Sheet `nombre` of the active workbook.
    hoja::Worksheet& Hoja(std::string_view nombre) { return app_->ActiveWorkbook().Sheets().Item(nombre); }

    // Runs the grader of the item's range, as the engine does at "Evaluar".
    Resultado Califica(int id, int incisos, std::string archivo = {});

private:
    fs::path dir_;
    std::unique_ptr<forms::Forms> formas_;
    std::unique_ptr<Contexto> ctx_;
    std::unique_ptr<hoja::Application> app_;
    std::shared_ptr<hojacal::TablasForma> tablas_;
    std::shared_ptr<hojacal::CalificadorHoja> g1_, g2_;
};

}  // namespace prueba_hoja
