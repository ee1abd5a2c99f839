// Time from "Evaluar" to the next item ready on hojalen's host adapter, with
// the spreadsheet model as host and a grader that reads one cell: the
// adapter's part of an evaluation (check and save, grade, close, a new host,
// the next scenario written, prepared, converted and opened).
//
// The waits the item flow and the host starter make (500 + 1000 + 500 ms per
// item) run on the headless runtime's virtual clock: they are not in the
// measured time and are reported apart as the counter "esperas_ms".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/archivos_programa.hpp"
#include "core/contexto.hpp"
#include "engine/excel/excel.hpp"
#include "engine/host_editor.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/conversion.hpp"
#include "../programa_bench.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;

fs::path Temporal() {
    std::string p = (fs::temp_directory_path() / "tervoxa-excel-bench-XXXXXX").string();
    return ::mkdtemp(p.data());
}

// A scenario of `filas` rows by 10 columns of numbers and text.
std::string Escenario(const fs::path& dir, int filas) {
    hoja::Application a;
    hoja::Workbook& l = a.Workbooks().Add();
    hoja::Worksheet& h = l.Sheets().Item(1);
    for (long f = 1; f <= filas; ++f)
        for (long c = 1; c <= 10; ++c)
            h.Cells(f, c).Value(c % 2 ? Variant(static_cast<double>(f * c)) : Variant("texto " + std::to_string(f)));
    l.SaveAs(dir / "escenario.xlsx", hoja::xlOpenXMLWorkbook);
    std::ifstream in(dir / "escenario.xlsx", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// con editor: each item in a new headless editor, as the program runs it.
void Mide(benchmark::State& st, bool conEditor) {
    const fs::path dir = Temporal();
    static std::string bytes;
    bytes = Escenario(dir, static_cast<int>(st.range(0)));
    static recursos::Recurso tabla[2];
    tabla[0] = {"ESCENARIOS", 1001, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    tabla[1] = {"ESCENARIOS", 1002, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    recursos::Registra(tabla, 2);
    bench::ProgramaBench b(HostHojalen(), "tervoxa-excel-bench");
    Contexto& ctx = *b.ctx;

    motor::ServiciosHost se;
    if (conEditor) {
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        se.AbreEditor = motor::FabricaEditor(o);
    }
    ex::HostExcel host(ctx, se);
    host.AbreAplicacion();
    host.AbreEscenario(1, 1, "EC07Q01");
    std::int16_t id = 1;
    const long long esperasAntes = b.h->Milisegundos();
    long long items = 0;
    for (auto _ : st) {
        // "Evaluar": the candidate's answer, then what the item flow asks of the host.
        host.Aplicacion().ActiveSheet().Range("L1").Value(Variant("respuesta"));
        host.AjustaEspera();
        host.MuestraAplicacion();
        if (!host.ValidaEscenario(id, 1, "EC07Q01")) st.SkipWithError("scenario not valid");
        benchmark::DoNotOptimize(CStr(host.Aplicacion().ActiveSheet().Range("L1").Value()));
        id = id == 1 ? 2 : 1;
        b.Siguiente(host, id, "EC07Q01");
        ++items;
    }
    st.counters["esperas_ms"] =
        benchmark::Counter(static_cast<double>(b.h->Milisegundos() - esperasAntes) / static_cast<double>(items));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
void EvaluarHastaElSiguiente(benchmark::State& st) { Mide(st, false); }
BENCHMARK(EvaluarHastaElSiguiente)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void EvaluarHastaElSiguienteConEditor(benchmark::State& st) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
        std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") != 0) {
        st.SkipWithError("soffice or python3-uno not installed");
        for (auto _ : st) {
        }
        return;
    }
    Mide(st, true);
}
BENCHMARK(EvaluarHastaElSiguienteConEditor)->Arg(20)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
