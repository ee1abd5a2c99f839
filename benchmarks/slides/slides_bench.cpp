// Loading a presentation of 60 slides (20 shapes each, 3 masters) and
// resolving every shape's geometry and every run's Font through the model,
// against only unzipping and parsing the same parts with libzip and pugixml
// (the model should stay within 2× that). Prints both times, their ratio
// and the process's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../descomprimir.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"

namespace {

using namespace tervoxa;

std::string Formas(int diapositiva) {
    std::string s = prueba::Marcador(2, "Título 1", "type=\"title\"", {},
                                     "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Diapositiva " + std::to_string(diapositiva) +
                                         "</a:t></a:r></a:p>");
    for (int i = 0; i < 19; ++i) {
        auto x = std::to_string(12700 * (10 + i * 7)), y = std::to_string(12700 * (20 + i * 11));
        std::string spPr = "<a:xfrm><a:off x=\"" + x + "\" y=\"" + y + "\"/><a:ext cx=\"1270000\" cy=\"635000\"/></a:xfrm>"
                           "<a:prstGeom prst=\"" + (i % 2 ? "rect" : "ellipse") + "\"><a:avLst/></a:prstGeom>";
        std::string estilo = "<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/></a:schemeClr></a:lnRef>"
                             "<a:fillRef idx=\"1\"><a:schemeClr val=\"accent1\"/></a:fillRef><a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef>"
                             "<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef></p:style>";
        std::string cuerpo = "<a:bodyPr anchor=\"ctr\"/><a:lstStyle/>";
        for (int k = 0; k < 3; ++k) {
            cuerpo += "<a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"es-ES\" b=\"1\"/><a:t>Texto " + std::to_string(k) +
                      "</a:t></a:r><a:r><a:rPr lang=\"es-ES\" sz=\"1400\"><a:solidFill><a:schemeClr val=\"accent2\"><a:lumMod val=\"75000\"/>"
                      "</a:schemeClr></a:solidFill></a:rPr><a:t> de la forma</a:t></a:r></a:p>";
        }
        s += prueba::Forma(3 + i, "Forma " + std::to_string(i + 1), spPr, estilo, cuerpo);
    }
    return s;
}

std::filesystem::path Archivo() {
    static const std::filesystem::path ruta = [] {
        prueba::PresentacionAMano d;
        d.diapositivas.clear();
        for (int i = 0; i < 60; ++i) d.diapositivas.push_back({Formas(i + 1), 2, {}});
        auto bytes = prueba::ConOtroPatron(prueba::ConOtroPatron(prueba::PresentacionBytes(d), "Segundo", {1, 2, 3, 4, 5}),
                                           "Tercero", {1, 2, 3, 4, 5});
        diapo::Presentation p("bench.pptx", bytes);
        // A third of the slides on each master.
        for (long i = 1; i <= 60; ++i) {
            if (i % 3) p.Slides().Item(i).Design(p.Designs().Item(1 + i % 3));
        }
        auto destino = std::filesystem::temp_directory_path() / "tervoxa_slides_bench.pptx";
        p.SaveAs(destino);
        return destino;
    }();
    return ruta;
}

double ResolverTodo() {
    diapo::Presentation p(Archivo());
    double suma = 0;
    for (auto& s : p.Slides().Range()) {
        auto shapes = s.Shapes();
        for (long i = 1; i <= shapes.Count(); ++i) {
            auto f = shapes.Item(i);
            suma += f.Left() + f.Top() + f.Width() + f.Height() + f.Rotation();
            auto t = f.TextFrame().TextRange();
            for (long k = 1; k <= t.RunsCount(); ++k) {
                auto fuente = t.Runs(k).Font();
                suma += static_cast<double>(fuente.Name().size()) + fuente.Size() + static_cast<double>(fuente.Bold()) +
                        static_cast<double>(fuente.Color().RGB());
            }
        }
    }
    return suma;
}

void BM_SoloDescomprimirYParsear(benchmark::State& st) {
    Archivo();
    for (auto _ : st) benchmark::DoNotOptimize(bench::SoloDescomprimirYParsear(Archivo()));
}
BENCHMARK(BM_SoloDescomprimirYParsear)->Unit(benchmark::kMillisecond);

void BM_ModeloGeometriaYFuentes(benchmark::State& st) {
    Archivo();
    for (auto _ : st) benchmark::DoNotOptimize(ResolverTodo());
}
BENCHMARK(BM_ModeloGeometriaYFuentes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::CompararConCrudo(argc, argv, "presentación de 60 diapositivas, 20 formas en cada una, 3 patrones",
                            "modelo, geometría de cada forma y Font de cada tramo",
                            [] { return bench::SoloDescomprimirYParsear(Archivo()); }, ResolverTodo, 5);
    std::filesystem::remove(Archivo());
    return 0;
}
