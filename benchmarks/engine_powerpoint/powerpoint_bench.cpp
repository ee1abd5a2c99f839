// Time from "Evaluar" to the next item ready on diapolen's host adapter,
// with the presentation model as host (no editor): the scenario taken in
// and closed past QUIKANIM.PPT, a new host, the next scenario ("Sismos", as
// the program carries it) written, opened and prepared (items 1 and 5 in
// turn: item 5 deletes four slides and shapes).
//
// The waits of the item flow and the host starter (500 + 1000 + 500 ms per
// item) run on the headless runtime's virtual clock: they are not in the
// measured time and are reported apart as the counter "esperas_ms".
#include <benchmark/benchmark.h>

#include "engine/powerpoint/powerpoint.hpp"
#include "../programa_bench.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace {

using namespace tervoxa;
namespace pp = tervoxa::motor::powerpoint;

void EvaluarHastaElSiguiente(benchmark::State& st) {
    escenarios_diapo::RegistraComoRecursos();
    bench::ProgramaBench b(HostDiapolen(), "tervoxa-diapo-bench");
    Contexto& ctx = *b.ctx;
    pp::HostPowerPoint host(ctx, motor::ServiciosHost{});
    host.AbreAplicacion();
    std::int16_t id = 1;
    host.AbreEscenario(id, 1, "Sismos");
    const long long esperasAntes = b.h->Milisegundos();
    long long items = 0;
    for (auto _ : st) {
        host.AjustaEspera();
        host.MuestraAplicacion();
        host.ValidaEscenario(id, 1, "Sismos");
        benchmark::DoNotOptimize(host.Aplicacion().ActivePresentation().Slides().Count());
        id = id == 1 ? 5 : 1;
        b.Siguiente(host, id, "Sismos");
        if (host.Aplicacion().Count() != 1) st.SkipWithError("the scenario did not open");
        ++items;
    }
    st.counters["esperas_ms"] =
        benchmark::Counter(static_cast<double>(b.h->Milisegundos() - esperasAntes) / static_cast<double>(items));
}
BENCHMARK(EvaluarHastaElSiguiente)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
