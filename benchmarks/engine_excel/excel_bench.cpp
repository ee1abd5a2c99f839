// Time from "Evaluar" to the next item ready on hojalen's host adapter, with
// the spreadsheet model as host and a grader that reads one cell: the
// adapter's part of an evaluation (check and save, grade, close, a new host,
// the next scenario written, prepared, converted and opened).
//
// The waits the item flow and the host starter make (500 + 1000 + 500 ms per
// item) run on the headless runtime's virtual clock: they are not in the
// measured time and are reported apart as the counter "esperas_ms".
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/excel/excel.hpp"
#include "evaluar_hasta_siguiente.hpp"
#include "platform/files/temporales.hpp"
#include "runtime/conversion.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;
namespace be = tervoxa::banco_evaluar;

// A scenario of `filas` rows by 10 columns of numbers and text.
std::string Escenario(int filas) {
    const archivos::CarpetaPrivada dir("tervoxa-excel-bench");
    hoja::Application a;
    hoja::Workbook& l = a.Workbooks().Add();
    hoja::Worksheet& h = l.Sheets().Item(1);
    for (long f = 1; f <= filas; ++f)
        for (long c = 1; c <= 10; ++c)
            h.Cells(f, c).Value(c % 2 ? Variant(static_cast<double>(f * c)) : Variant("texto " + std::to_string(f)));
    l.SaveAs(dir.Ruta() / "escenario.xlsx", hoja::xlOpenXMLWorkbook);
    std::ifstream in(dir.Ruta() / "escenario.xlsx", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// con editor: each item in a new headless editor, as the program runs it.
void Mide(benchmark::State& st, bool conEditor) {
    const std::string bytes = Escenario(static_cast<int>(st.range(0)));
    be::Banco b(HostHojalen(), {{1001, bytes}, {1002, bytes}});
    ex::HostExcel host(*b.ctx, be::Servicios(conEditor));
    be::MideEvaluaciones(
        st, b, host, "EC07Q01",
        [&](std::int16_t) { host.Aplicacion().ActiveSheet().Range("L1").Value(Variant("respuesta")); },
        [&](std::int16_t) { benchmark::DoNotOptimize(CStr(host.Aplicacion().ActiveSheet().Range("L1").Value())); });
}
void EvaluarHastaElSiguiente(benchmark::State& st) { Mide(st, false); }
BENCHMARK(EvaluarHastaElSiguiente)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void EvaluarHastaElSiguienteConEditor(benchmark::State& st) {
    if (!be::HayEditor()) {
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
