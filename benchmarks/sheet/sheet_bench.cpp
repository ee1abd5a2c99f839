// Loading a workbook of 5 sheets × 2,000 cells (1,000 values and 1,000
// formulas each) and reading every cell's Value and Formula through the
// model, against only unzipping and parsing the same XML parts with libzip
// and pugixml. The same for a workbook of objects (20 shapes, 5 charts,
// 3 tables, 50 comments) read back member by member. Where LibreOffice is
// installed, the first workbook is also saved again by LibreOffice and read
// over each sheet's UsedRange, as a grader reads what a candidate saved, in
// alternating rounds against the raw parse (the model should stay within
// 1.5× there). Prints the ratios and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zip.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../descomprimir.hpp"
#include "office/sheet/comentarios.hpp"
#include "office/sheet/formas.hpp"
#include "office/sheet/graficos.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/tablas.hpp"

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

constexpr int kFormas = 20, kGraficos = 5, kTablas = 3, kNotas = 50;

// Objects spread over three sheets: a table of 10 rows × 4 columns on each,
// charts over the tables, shapes and comments beside them.
const std::filesystem::path& LibroDeObjetos() {
    static const std::filesystem::path ruta = [] {
        using namespace tervoxa;
        auto r = std::filesystem::temp_directory_path() / ("sheet_bench_obj_" + std::to_string(::getpid()) + ".xlsx");
        hoja::Application app;
        app.SheetsInNewWorkbook = kTablas;
        auto& l = app.Workbooks().Add();
        int formas = 0, graficos = 0, notas = 0;
        for (int s = 1; s <= kTablas; ++s) {
            auto& h = l.Sheets().Item(static_cast<long>(s));
            h.Range("A1").Value(Variant("Mes"));
            for (int c = 2; c <= 4; ++c) h.Cells(1, c).Value(Variant("Serie " + std::to_string(c - 1)));
            for (int f = 2; f <= 11; ++f) {
                h.Cells(f, 1).Value(Variant("M" + std::to_string(f - 1)));
                for (int c = 2; c <= 4; ++c) h.Cells(f, c).Value(Variant(f * c * 1.25));
            }
            h.ListObjects().Add(h.Range("A1:D11"));
            for (; graficos < kGraficos * s / kTablas; ++graficos) {
                long tipo = graficos % 2 ? hoja::xlPie : hoja::xlColumnClustered;
                h.ChartObjects().Add(h.Range("A1:D11"), tipo, 300, 20 + 220.0 * graficos, 320, 200);
            }
            for (; formas < kFormas * s / kTablas; ++formas) {
                h.Shapes().AddShape(1 + formas % 5, 20 + 30.0 * formas, 260, 60, 40);
            }
            for (; notas < kNotas * s / kTablas; ++notas) h.Cells(20 + notas, 6).AddComment("Nota " + std::to_string(notas));
        }
        l.SaveAs(r, hoja::xlOpenXMLWorkbook);
        return r;
    }();
    return ruta;
}

// The first workbook as LibreOffice saves it: converted at run time, in a
// private folder, by the editor found on the PATH; empty without one.
const std::filesystem::path& LibroDeLibreOffice() {
    static const std::filesystem::path ruta = []() -> std::filesystem::path {
        std::string plantilla = (std::filesystem::temp_directory_path() / "sheet_bench_lo_XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) return {};
        const std::filesystem::path dir = plantilla;
        const std::filesystem::path origen = dir / "origen.xlsx", salida = dir / "salida";
        std::filesystem::copy_file(Libro(), origen);
        const std::string cmd = "soffice -env:UserInstallation=file://" + (dir / "perfil").string() +
                                " --headless --norestore --convert-to xlsx:\"Calc MS Excel 2007 XML\" --outdir " +
                                salida.string() + " " + origen.string() + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(salida / "origen.xlsx")) {
            std::filesystem::remove_all(dir);
            return {};
        }
        std::filesystem::rename(salida / "origen.xlsx", dir / "libreoffice.xlsx");
        std::filesystem::remove_all(salida);
        std::filesystem::remove_all(dir / "perfil");
        std::filesystem::remove(origen);
        return dir / "libreoffice.xlsx";
    }();
    return ruta;
}

// Unzip every entry and parse the XML ones; returns the number of elements seen.
using tervoxa::bench::SoloDescomprimirYParsear;
std::size_t SoloDescomprimirYParsear() { return SoloDescomprimirYParsear(Libro()); }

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

// Open through the model and read every cell of each sheet's UsedRange.
double CargarYLeerUsado(const std::filesystem::path& libro) {
    tervoxa::hoja::Application app;
    auto& l = app.Workbooks().Open(libro);
    double suma = 0;
    for (long s = 1; s <= l.Worksheets().Count(); ++s) {
        auto& h = l.Worksheets().Item(s);
        const auto area = h.UsedRange().Area();
        for (long f = area.fila1; f <= area.fila2; ++f) {
            for (long c = area.col1; c <= area.col2; ++c) {
                auto r = h.Cells(f, c);
                suma += r.Value().Real();
                suma += static_cast<double>(r.Formula().Texto().size());
            }
        }
    }
    return suma;
}

// Open through the model and read every object back.
double CargarYLeerObjetos() {
    using namespace tervoxa;
    hoja::Application app;
    auto& l = app.Workbooks().Open(LibroDeObjetos());
    double suma = 0;
    for (long s = 1; s <= l.Worksheets().Count(); ++s) {
        auto& h = l.Worksheets().Item(s);
        auto formas = h.Shapes();
        for (long i = 1; i <= formas.Count(); ++i) {
            auto f = formas.Item(i);
            suma += f.Top() + f.Left() + static_cast<double>(f.Name().size());
        }
        auto graficos = h.ChartObjects();
        for (long i = 1; i <= graficos.Count(); ++i) {
            auto g = graficos.Item(i).Chart();
            suma += static_cast<double>(g.ChartType()) + g.SeriesCollection().Count();
        }
        auto tablas = h.ListObjects();
        for (long i = 1; i <= tablas.Count(); ++i) suma += static_cast<double>(tablas.Item(i).Range().Address().size());
        auto notas = h.Comments();
        for (long i = 1; i <= notas.Count(); ++i) suma += static_cast<double>(notas.Item(i).Text().size());
    }
    return suma;
}

void BM_SoloDescomprimirYParsearObjetos(benchmark::State& st) {
    LibroDeObjetos();
    for (auto _ : st) benchmark::DoNotOptimize(SoloDescomprimirYParsear(LibroDeObjetos()));
}
BENCHMARK(BM_SoloDescomprimirYParsearObjetos)->Unit(benchmark::kMillisecond);

void BM_ModeloObjetos(benchmark::State& st) {
    LibroDeObjetos();
    for (auto _ : st) benchmark::DoNotOptimize(CargarYLeerObjetos());
}
BENCHMARK(BM_ModeloObjetos)->Unit(benchmark::kMillisecond);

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

using tervoxa::bench::Milisegundos;

struct Rondas {
    double minimo, mediana;
};
Rondas Resumen(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}
double Ms(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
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
    double crudo = Milisegundos([] { return SoloDescomprimirYParsear(); }, 10);
    double modelo = Milisegundos([] { return CargarYLeerTodo(true); }, 10);
    double sinMotor = Milisegundos([] { return CargarYLeerTodo(false); }, 10);
    double crudoObj = Milisegundos([] { return SoloDescomprimirYParsear(LibroDeObjetos()); }, 10);
    double modeloObj = Milisegundos(CargarYLeerObjetos, 10);
    // The workbook LibreOffice saved, read over UsedRange: 20 alternating
    // rounds of the raw parse and the model in one run.
    const auto& lo = LibroDeLibreOffice();
    if (!lo.empty()) {
        std::vector<double> tCrudo, tModelo;
        for (int i = 0; i < 20; ++i) {
            tCrudo.push_back(Ms([&] { benchmark::DoNotOptimize(SoloDescomprimirYParsear(lo)); }));
            tModelo.push_back(Ms([&] { benchmark::DoNotOptimize(CargarYLeerUsado(lo)); }));
        }
        auto c = Resumen(tCrudo), m = Resumen(tModelo);
        std::printf("\nlibro guardado por LibreOffice, leído por UsedRange (20 rondas alternadas):\n"
                    "  crudo: mínimo %.2f ms, mediana %.2f ms\n  modelo: mínimo %.2f ms, mediana %.2f ms\n"
                    "  proporción modelo / crudo: mínimo %.2f, mediana %.2f (límite 1.50)\n",
                    c.minimo, c.mediana, m.minimo, m.mediana, m.minimo / c.minimo, m.mediana / c.mediana);
        std::filesystem::remove_all(lo.parent_path());
    } else {
        std::printf("\nsin LibreOffice: no se mide el libro guardado por el editor\n");
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("\nsolo descomprimir y parsear: %.2f ms\nmodelo (cargar y leer Value + Formula de %d celdas): %.2f ms\n"
                "proporción modelo / crudo: %.2f (límite 2.00)\n"
                "modelo con los valores guardados (sin el motor de fórmulas): %.2f ms, proporción %.2f\n"
                "objetos (%d formas, %d gráficos, %d tablas, %d notas): crudo %.2f ms, modelo %.2f ms, proporción %.2f "
                "(límite 2.00)\n"
                "memoria máxima del proceso: %.1f MiB\n",
                crudo, kHojas * kFilas * 2, modelo, modelo / crudo, sinMotor, sinMotor / crudo, kFormas, kGraficos,
                kTablas, kNotas, crudoObj, modeloObj, modeloObj / crudoObj, uso.ru_maxrss / 1024.0);
    std::filesystem::remove(Libro());
    std::filesystem::remove(LibroDeObjetos());
    benchmark::Shutdown();
    return 0;
}
