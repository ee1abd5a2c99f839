// Time the grader takes for each item on its untouched scenario (opened
// afresh for every run, outside the timing: grading writes into the book).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/contexto.hpp"
#include "por_reactivo.hpp"
#include "platform/forms/headless.hpp"
#include "scenarios/escenarios.hpp"
#include "sheet/calificador.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

// Times one grading call per item. Califica builds the item's workbook bytes once, then opens them
// in a new Application before each timed call, with the clock paused. Banco supplies the Contexto
// the grader is created with, over a temporary directory named after the process id so that
// simultaneous runs keep apart.
struct Banco {
    Banco() : dir(fs::temp_directory_path() / ("tervoxa_bench_hoja_" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        Configuracion c;
        c.dirPrograma = dir;
        ctx = std::make_unique<Contexto>(HostHojalen(), c, formas);
    }
    ~Banco() {
        // The context is destroyed before its program directory is deleted, and the error_code
        // form keeps a failed removal from throwing out of the destructor.
        ctx.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    forms::Forms formas{std::make_unique<forms::Headless>()};
    std::unique_ptr<Contexto> ctx;
};

void Califica(benchmark::State& state, std::int16_t id) {
    Banco b;
    const auto* e = escenarios::DeReactivo(id);
    const std::string bytes = escenarios::Construye(*e);
    auto tablas = std::make_shared<hojacal::TablasForma>();
    std::unique_ptr<hoja::Application> app;
    // Ids up to 50 use the first factory, the rest the second. The callback captures app by
    // reference, so it yields the current iteration's Application, not the null held here.
    auto g = (id <= 50 ? hojacal::CreaCalificaReactivo : hojacal::CreaCalificaReactivo2)(
        *b.ctx, tablas, [&app]() { return app.get(); });
    for (auto _ : state) {
        state.PauseTiming();
        app = std::make_unique<hoja::Application>();
        app->Workbooks().Open("TERVOXA.XLSX", bytes).Activate();
        state.ResumeTiming();
        const std::int16_t p = g->Califica(nullptr, id, 2, 25, "", [](std::int16_t, std::int16_t, std::string& s) {
            benchmark::DoNotOptimize(s);
        });
        benchmark::DoNotOptimize(p);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return por_reactivo::Corre(argc, argv, hojacal::Reactivos(), Califica,
                               [](std::int16_t id) { return escenarios::DeReactivo(id) != nullptr; });
}
