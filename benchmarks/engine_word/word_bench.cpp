// Time from "Evaluar" to the next item ready on textalen's host adapter, with
// the document model as host and a grader that reads the document's text:
// the adapter's part of an evaluation (the live copy, grade, close, a new
// host, the next scenario written, stamped, prepared and opened), with the
// model only and with a headless Writer per item.
//
// The waits the item flow and the host starter make run on the virtual
// clock and are reported apart as the counter "esperas_ms".
#include "evaluar_hasta_siguiente.hpp"
#include "engine/word/word.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace {

using namespace tervoxa;
namespace be = tervoxa::banco_evaluar;

// The sample scenario, with `parrafos` more paragraphs of text.
std::string Escenario(int parrafos) {
    std::string cuerpo;
    for (int i = 0; i < parrafos; ++i)
        cuerpo += escenarios_texto::Parrafo("Párrafo " + std::to_string(i) +
                                            " del documento de prueba, con texto suficiente para una línea.");
    return escenarios_texto::Documento(cuerpo, [](texto::Document& d) { escenarios_texto::EstilosBasicos(d); });
}

void Mide(benchmark::State& st, bool conEditor) {
    const std::string bytes = Escenario(static_cast<int>(st.range(0)));
    be::Banco b(HostTextalen(), {{1001, bytes}, {1002, bytes}});
    motor::word::HostWord host(*b.ctx, be::Servicios(conEditor), nullptr);
    be::MideEvaluaciones(st, b, host, "WC03Q01", {}, [&](std::int16_t) {
        benchmark::DoNotOptimize(host.Aplicacion().ActiveDocument().Content().Text());
    });
}

void EvaluarHastaElSiguiente(benchmark::State& st) { Mide(st, false); }
BENCHMARK(EvaluarHastaElSiguiente)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void EvaluarHastaElSiguienteConWriter(benchmark::State& st) {
    if (!be::HayEditor()) {
        st.SkipWithError("soffice or python3-uno not installed");
        for (auto _ : st) {
        }
        return;
    }
    Mide(st, true);
}
BENCHMARK(EvaluarHastaElSiguienteConWriter)->Arg(20)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
