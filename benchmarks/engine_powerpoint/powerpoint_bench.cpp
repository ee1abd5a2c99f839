// Time from "Evaluar" to the next item ready on diapolen's host adapter,
// with the presentation model as host (no editor): the scenario taken in
// and closed past QUIKANIM.PPT, a new host, the next scenario ("Sismos", as
// the program carries it) written, opened and prepared (items 1 and 5 in
// turn: item 5 deletes four slides and shapes).
//
// The waits of the item flow and the host starter (500 + 1000 + 500 ms per
// item) run on the headless runtime's virtual clock: they are not in the
// measured time and are reported apart as the counter "esperas_ms".
#include "evaluar_hasta_siguiente.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace {

using namespace tervoxa;
namespace pp = tervoxa::motor::powerpoint;
namespace be = tervoxa::banco_evaluar;

void EvaluarHastaElSiguiente(benchmark::State& st) {
    escenarios_diapo::RegistraComoRecursos();
    be::Banco b(HostDiapolen(), {});
    pp::HostPowerPoint host(*b.ctx, motor::ServiciosHost{});
    be::MideEvaluaciones(
        st, b, host, "Sismos", {},
        [&](std::int16_t) {
            if (host.Aplicacion().Count() != 1) st.SkipWithError("the scenario did not open");
            benchmark::DoNotOptimize(host.Aplicacion().ActivePresentation().Slides().Count());
        },
        5);
}
BENCHMARK(EvaluarHastaElSiguiente)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
