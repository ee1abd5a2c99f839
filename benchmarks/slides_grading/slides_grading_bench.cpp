// Time the grader takes for each presentation item on its scenario, opened
// and prepared by diapolen's host adapter as the exercise window does
// (afresh for every run, outside the timing: the work of a grader may change
// the window's state).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/powerpoint/diapolen.hpp"
#include "por_reactivo.hpp"
#include "scenarios/presentaciones/escenarios.hpp"
#include "slides/calificador.hpp"
#include "support/banco_calificacion.hpp"

namespace {

using namespace tervoxa;

void Califica(benchmark::State& state, std::int16_t id) {
    std::optional<soporte::BancoCalificacion> b;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        b.emplace(motor::powerpoint::Diapolen(), "powerpoint", [] { escenarios_diapo::RegistraComoRecursos(); });
        b->Escenario(id);
        auto& g = *b->Piezas().calificadores.at(id <= 50 ? 0 : 1);
        auto& grader = dynamic_cast<diapocal::CalificadorDiapositivas&>(g);
        state.ResumeTiming();
        const std::int16_t p = grader.Califica(nullptr, id, 1, 25, "", [](std::int16_t, std::int16_t, std::string& s) {
            benchmark::DoNotOptimize(s);
        });
        benchmark::DoNotOptimize(p);
    }
}

}  // namespace

int main(int argc, char** argv) { return por_reactivo::Corre(argc, argv, diapocal::Reactivos(), Califica); }
