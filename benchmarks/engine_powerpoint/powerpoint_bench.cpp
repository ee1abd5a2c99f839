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
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/archivos_programa.hpp"
#include "core/contexto.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace pp = tervoxa::motor::powerpoint;

void EvaluarHastaElSiguiente(benchmark::State& st) {
    std::string plantilla = (fs::temp_directory_path() / "tervoxa-diapo-bench-XXXXXX").string();
    const fs::path dir = ::mkdtemp(plantilla.data());
    escenarios_diapo::RegistraComoRecursos();
    archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
    auto b = std::make_unique<forms::Headless>();
    forms::Headless* h = b.get();
    forms::Forms formas(std::move(b));
    Configuracion c;
    c.dirPrograma = dir / "programa";
    c.dirRegistro = dir / "registro";
    fs::create_directories(c.dirPrograma);
    Contexto ctx(HostDiapolen(), c, formas);
    ctx.gsMisDocumentos = AppPath(ctx) + "\\Personales\\Mis Documentos";
    fs::create_directories(archivos::Mapea(ctx.gsMisDocumentos));

    pp::HostPowerPoint host(ctx, motor::ServiciosHost{});
    host.AbreAplicacion();
    std::int16_t id = 1;
    host.AbreEscenario(id, 1, "Sismos");
    const long long esperasAntes = h->Milisegundos();
    long long items = 0;
    for (auto _ : st) {
        host.AjustaEspera();
        host.MuestraAplicacion();
        host.ValidaEscenario(id, 1, "Sismos");
        benchmark::DoNotOptimize(host.Aplicacion().ActivePresentation().Slides().Count());
        host.CierraEscenario();
        host.LiberaAplicacion();
        ctx.gbCerrandoAplicacion = -1;
        host.TerminaHost();
        formas.Sleep(500);
        host.AbreAplicacion();
        formas.Sleep(500);
        id = id == 1 ? 5 : 1;
        host.AbreEscenario(id, 1, "Sismos");
        if (host.Aplicacion().Count() != 1) st.SkipWithError("the scenario did not open");
        ++items;
    }
    st.counters["esperas_ms"] =
        benchmark::Counter(static_cast<double>(h->Milisegundos() - esperasAntes) / static_cast<double>(items));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(EvaluarHastaElSiguiente)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
