// Loading a workbook of 5 sheets × 2,000 cells (1,000 values and 1,000
// formulas each) and reading every cell's Value and Formula through the
// model, against only unzipping and parsing the same XML parts with libzip
// and pugixml. Prints the ratio (the model should stay within 2×) and the
// process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "office/sheet/modelo.hpp"

namespace {

constexpr int kHojas = 5;
constexpr int kFilas = 1000;  // per sheet: column A values, column B formulas

const std::filesystem::path& Libro() {
    static const std::filesystem::path ruta = [] {
        auto r = std::filesystem::temp_directory_path() / ("sheet_bench_" + std::to_string(::getpid()) + ".xlsx");
        tervoxa::hoja::Application app;
        app.SheetsInNewWorkbook = kHojas;
        auto& l = app.Workbooks().Add();
        for (int s = 1; s <= kHojas; ++s) {
            auto& h = l.Sheets().Item(static_cast<long>(s));
            for (int f = 1; f <= kFilas; ++f) {
                h.Cells(f, 1).Value(tervoxa::Variant(f * 1.5));
                h.Cells(f, 2).Formula("=A" + std::to_string(f) + "*2+1");
            }
        }
        l.SaveAs(r, tervoxa::hoja::xlOpenXMLWorkbook);
        return r;
    }();
    return ruta;
}

// Unzip every entry and parse the XML ones; returns the number of elements seen.
std::size_t SoloDescomprimirYParsear() {
    int e = 0;
    zip_t* za = zip_open(Libro().c_str(), ZIP_RDONLY, &e);
    std::size_t nodos = 0;
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string datos(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, datos.data(), datos.size());
        zip_fclose(f);
        std::string nombre = st.name;
        if (nombre.size() > 4 && (nombre.ends_with(".xml") || nombre.ends_with(".rels"))) {
            pugi::xml_document doc;
            doc.load_buffer(datos.data(), datos.size());
            for (auto c : doc.document_element().children()) {
                (void)c;
                ++nodos;
            }
        }
    }
    zip_discard(za);
    return nodos;
}

// Stands in for the formula engine so the model's own cost shows apart from
// the engine's: every formula cell keeps the value cached in the file.
struct SinMotor : tervoxa::hoja::Evaluador {
    std::optional<tervoxa::Variant> Evaluar(tervoxa::hoja::Worksheet&, long, long, std::string_view) override {
        return std::nullopt;
    }
};

// Open through the model and read every cell's Value and Formula.
double CargarYLeerTodo(bool conMotor) {
    tervoxa::hoja::Application app;
    if (!conMotor) app.PonerEvaluador(std::make_shared<SinMotor>());
    auto& l = app.Workbooks().Open(Libro());
    double suma = 0;
    for (int s = 1; s <= kHojas; ++s) {
        auto& h = l.Sheets().Item(static_cast<long>(s));
        for (int f = 1; f <= kFilas; ++f) {
            for (int c = 1; c <= 2; ++c) {
                auto r = h.Cells(f, c);
                suma += r.Value().Real();
                suma += static_cast<double>(r.Formula().Texto().size());
            }
        }
    }
    return suma;
}

void BM_SoloDescomprimirYParsear(benchmark::State& st) {
    Libro();
    for (auto _ : st) benchmark::DoNotOptimize(SoloDescomprimirYParsear());
}
BENCHMARK(BM_SoloDescomprimirYParsear)->Unit(benchmark::kMillisecond);

void BM_ModeloCargarYLeerTodo(benchmark::State& st) {
    Libro();
    for (auto _ : st) benchmark::DoNotOptimize(CargarYLeerTodo(true));
    st.counters["celdas"] = kHojas * kFilas * 2;
}
BENCHMARK(BM_ModeloCargarYLeerTodo)->Unit(benchmark::kMillisecond);

void BM_ModeloSinCalcular(benchmark::State& st) {
    Libro();
    for (auto _ : st) benchmark::DoNotOptimize(CargarYLeerTodo(false));
}
BENCHMARK(BM_ModeloSinCalcular)->Unit(benchmark::kMillisecond);

template <class F>
double Milisegundos(F&& f, int veces) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < veces; ++i) benchmark::DoNotOptimize(f());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / veces;
}

}  // namespace

int main(int argc, char** argv) {
    // Both sides run with an allocator that keeps freed memory: on virtual
    // machines page faults otherwise dominate and measure the host, not the code.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A plain side-by-side summary, the figure the model is held to.
    double crudo = Milisegundos(SoloDescomprimirYParsear, 10);
    double modelo = Milisegundos([] { return CargarYLeerTodo(true); }, 10);
    double sinMotor = Milisegundos([] { return CargarYLeerTodo(false); }, 10);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("\nsolo descomprimir y parsear: %.2f ms\nmodelo (cargar y leer Value + Formula de %d celdas): %.2f ms\n"
                "proporción modelo / crudo: %.2f (límite 2.00)\n"
                "modelo con los valores guardados (sin el motor de fórmulas): %.2f ms, proporción %.2f\n"
                "memoria máxima del proceso: %.1f MiB\n",
                crudo, kHojas * kFilas * 2, modelo, modelo / crudo, sinMotor, sinMotor / crudo, uso.ru_maxrss / 1024.0);
    std::filesystem::remove(Libro());
    benchmark::Shutdown();
    return 0;
}
