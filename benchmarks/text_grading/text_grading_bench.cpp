// Time the grader takes for each word-processing item on its scenario,
// opened and prepared by textalen's host adapter as the exercise window does
// (afresh for every run, outside the timing). The page layout the editor
// would answer is an instant one of the tests, so that the time is the
// grader's own; the items that ask the layout are named
// "reactivoNNN/maqueta" (with the editor, each layout answer adds the
// editor's measuring time, which the editor benchmarks give).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/word/textalen.hpp"
#include "engine/word/word.hpp"
#include "por_reactivo.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "support/banco_calificacion.hpp"
#include "text/calificador.hpp"
#include "text/maqueta_de_prueba.hpp"

namespace {

using namespace tervoxa;

// The tests' layout, counting the times it is measured.
class MaquetaContada : public prueba_texto::MaquetaDePrueba {
public:
    MaquetaContada(texto::Document& d, int& veces) : MaquetaDePrueba(d), veces_(&veces) {}

protected:
    texto::Disposicion Mide() override {
        ++*veces_;
        return MaquetaDePrueba::Mide();
    }

private:
    int* veces_;
};

// Grades item `id` once on a fresh bench; the times the layout was asked.
int Una(std::int16_t id, benchmark::State* state) {
    int veces = 0;
    soporte::BancoCalificacion b(motor::word::Textalen(), "word", [] { escenarios_texto::RegistraComoRecursos(); });
    b.Escenario(id);
    auto& app = b.HostComo<motor::word::HostWord>().Aplicacion();
    if (app.HayDocumentoActivo())
        app.ActiveDocument().PonMaqueta(std::make_shared<MaquetaContada>(app.ActiveDocument(), veces));
    auto& grader = dynamic_cast<textocal::CalificadorTexto&>(*b.Piezas().calificadores.at((id - 1) / 50));
    if (state) state->ResumeTiming();
    const std::int16_t p = grader.Califica(nullptr, id, 1, 25, "", [](std::int16_t, std::int16_t, std::string& s) {
        benchmark::DoNotOptimize(s);
    });
    if (state) state->PauseTiming();
    benchmark::DoNotOptimize(p);
    return veces;
}

void Califica(benchmark::State& state, std::int16_t id) {
    for (auto _ : state) {
        state.PauseTiming();
        Una(id, &state);
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Which items ask the layout: one untimed grading of each.
    std::set<std::int16_t> conMaqueta;
    for (const auto& r : textocal::Reactivos())
        if (Una(r.id, nullptr) > 0) conMaqueta.insert(r.id);
    return por_reactivo::Corre(
        argc, argv, textocal::Reactivos(), Califica, [](std::int16_t) { return true; },
        [&](std::int16_t id) { return conMaqueta.count(id) ? std::string("maqueta") : std::string(); });
}
