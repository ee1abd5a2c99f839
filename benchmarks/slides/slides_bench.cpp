// Loading a presentation of 60 slides (20 shapes each, 3 masters; 40 slides
// with transitions, 100 entrance effects, 50 comments, 3 tables, 3 SmartArt
// graphics) and resolving every shape's geometry, animation and every run's
// Font, every transition, comment, table style and diagram item through the model,
// against only unzipping and parsing the same parts with libzip and pugixml
// (the model should stay within 2× that). Prints both times, their ratio
// and the process's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../descomprimir.hpp"
#include "office/slides/diagramas.hpp"
#include "office/slides/modelo.hpp"
#include "platform/files/temporales.hpp"
#include "presentacion_de_prueba.hpp"

namespace {

using namespace tervoxa;

// Builds a 60-slide presentation once, saves it, and compares two ways of reading it: plain
// unzipping and parsing, and a full walk through the model. Formas and Tabla write the shape
// markup; Archivo assembles it, adds masters, diagrams, transitions, effects and comments, and
// returns the path. Later calls to Archivo give the same path, so both measurements read the same
// file. ResolverTodo folds what it reads into one number, which the benchmark keeps from being
// optimised away.
std::string Formas(int diapositiva) {
    std::string s = prueba::Marcador(2, "Título 1", "type=\"title\"", {},
                                     "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Diapositiva " + std::to_string(diapositiva) +
                                         "</a:t></a:r></a:p>");
    for (int i = 0; i < 19; ++i) {
        // Offsets are in EMU, 12700 to the point, and grow with i so that no two shapes coincide:
        // i = 2 gives x = 12700 * 24 = 304800 and y = 12700 * 42 = 533400.
        auto x = std::to_string(12700 * (10 + i * 7)), y = std::to_string(12700 * (20 + i * 11));
        std::string spPr = "<a:xfrm><a:off x=\"" + x + "\" y=\"" + y + "\"/><a:ext cx=\"1270000\" cy=\"635000\"/></a:xfrm>"
                           "<a:prstGeom prst=\"" + (i % 2 ? "rect" : "ellipse") + "\"><a:avLst/></a:prstGeom>";
        std::string estilo = "<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/></a:schemeClr></a:lnRef>"
                             "<a:fillRef idx=\"1\"><a:schemeClr val=\"accent1\"/></a:fillRef><a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef>"
                             "<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef></p:style>";
        std::string cuerpo = "<a:bodyPr anchor=\"ctr\"/><a:lstStyle/>";
        // Each paragraph has a run that leaves its size and colour to be inherited and another
        // that sets 14 points and a darkened theme colour, so resolving Font covers both routes.
        for (int k = 0; k < 3; ++k) {
            cuerpo += "<a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"es-ES\" b=\"1\"/><a:t>Texto " + std::to_string(k) +
                      "</a:t></a:r><a:r><a:rPr lang=\"es-ES\" sz=\"1400\"><a:solidFill><a:schemeClr val=\"accent2\"><a:lumMod val=\"75000\"/>"
                      "</a:schemeClr></a:solidFill></a:rPr><a:t> de la forma</a:t></a:r></a:p>";
        }
        // The title took 2, so these continue from 3 to 21, leaving 30 free for the table that
        // Archivo appends.
        s += prueba::Forma(3 + i, "Forma " + std::to_string(i + 1), spPr, estilo, cuerpo);
    }
    return s;
}

std::string Tabla(int id) {
    std::string celdas;
    // Four rows of three cells, matching the three grid columns below, numbered row by row: f = 2,
    // c = 1 gives C7.
    for (int f = 0; f < 4; ++f) {
        celdas += "<a:tr h=\"370840\">";
        for (int c = 0; c < 3; ++c)
            celdas += "<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>C" + std::to_string(f * 3 + c) +
                      "</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>";
        celdas += "</a:tr>";
    }
    return "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"Tabla\"/><p:cNvGraphicFramePr/><p:nvPr/>"
           "</p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"3000000\" cy=\"1500000\"/></p:xfrm><a:graphic>"
           "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblPr firstRow=\"1\">"
           "<a:tableStyleId>{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w=\"1000000\"/>"
           "<a:gridCol w=\"1000000\"/><a:gridCol w=\"1000000\"/></a:tblGrid>" + celdas + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
}

std::filesystem::path Archivo() {
    // The static's initialiser runs once per process, on the first call; after that only the
    // stored path is returned.
    static const std::filesystem::path ruta = [] {
        prueba::PresentacionAMano d;
        // Any slides the structure starts with are dropped, so the total is exactly the 60 added
        // here.
        d.diapositivas.clear();
        for (int i = 0; i < 60; ++i)
            d.diapositivas.push_back({Formas(i + 1) + (i < 3 ? Tabla(30) : ""), 2, {}});
        auto bytes = prueba::ConOtroPatron(prueba::ConOtroPatron(prueba::PresentacionBytes(d), "Segundo", {1, 2, 3, 4, 5}),
                                           "Tercero", {1, 2, 3, 4, 5});
        diapo::Presentation p("bench.pptx", bytes);
        // An organisation chart of nine drawn items (a director, three
        // managers and an assistant, four connectors) on slides 4 to 6.
        std::vector<diapo::NodoDeDiagrama> nodos(5);
        for (std::size_t k = 0; k < nodos.size(); ++k) {
            nodos[k].texto = "Nodo " + std::to_string(k + 1);
            nodos[k].nivel = k ? 2 : 1;
            nodos[k].relleno = "FFC000";
        }
        nodos.back().asistente = true;
        for (long i = 4; i <= 6; ++i) p.Slides().Item(i).Shapes().AddSmartArt("orgChart1", 0, 0, 236, 118, nodos);
        // A third of the slides on each master.
        for (long i = 1; i <= 60; ++i) {
            // Slides whose number is a multiple of 3 keep the master they have; remainder 1 moves
            // to design 2 and remainder 2 to design 3, which makes twenty slides for each group.
            if (i % 3) p.Slides().Item(i).Design(p.Designs().Item(1 + i % 3));
        }
        // The remainder of i by 4 keeps the index inside this array: slide 1 takes 3851, and slide
        // 4 wraps round to 2820.
        const long efectos[] = {2820, 3851, 769, 1793};
        for (long i = 1; i <= 40; ++i) {
            auto t = p.Slides().Item(i).SlideShowTransition();
            t.EntryEffect(efectos[i % 4]);
            t.AdvanceTime(3);
        }
        // Five slides by twenty shapes give the 100 effects. Item 21 exists only because slides 1
        // to 3 have a table and slides 4 and 5 a diagram, so the diagrams must be added before
        // this loop.
        for (long i = 1; i <= 5; ++i)
            for (long k = 2; k <= 21; ++k) p.Slides().Item(i).Shapes().Item(k).AnimationSettings().EntryEffect(k % 2 ? 3331 : 3585);
        for (long i = 1; i <= 50; ++i) p.Slides().Item(i).Comments().Add(10, 10, "Revisor", "R", "Comentario " + std::to_string(i));
        auto destino = archivos::CarpetaDelProceso() / "tervoxa_slides_bench.pptx";
        p.SaveAs(destino);
        return destino;
    }();
    return ruta;
}

// The presentation is opened again on each call, so loading counts in the measured time. The
// model's collections are numbered from 1, hence the loops that run up to and including Count.
double ResolverTodo() {
    diapo::Presentation p(Archivo());
    double suma = 0;
    for (auto& s : p.Slides().Range()) {
        auto t = s.SlideShowTransition();
        suma += static_cast<double>(t.EntryEffect()) + t.AdvanceTime();
        auto cs = s.Comments();
        for (long i = 1; i <= cs.Count(); ++i) suma += static_cast<double>(cs.Item(i).Text().size()) + cs.Item(i).Left();
        auto shapes = s.Shapes();
        for (long i = 1; i <= shapes.Count(); ++i) {
            auto f = shapes.Item(i);
            suma += f.Left() + f.Top() + f.Width() + f.Height() + f.Rotation();
            // A table contributes its position and style name, then skips the animation and text
            // reads meant for ordinary shapes.
            if (f.HasTable()) {
                suma += static_cast<double>(f.Table().Style().Name().size());
                continue;
            }
            // A diagram's text is reached through its drawn items, so it is summed there instead
            // of from the frame itself.
            if (f.HasSmartArt()) {
                auto items = f.GroupItems();
                for (long k = 1; k <= items.Count(); ++k) suma += static_cast<double>(items.Item(k).TextFrame().TextRange().Text().size());
                continue;
            }
            auto a = f.AnimationSettings();
            suma += static_cast<double>(a.Animate() + a.EntryEffect());
            auto t = f.TextFrame().TextRange();
            // The markup gives the title one run and each of the 19 shapes six, so this inner loop
            // resolves about 115 fonts per slide and carries much of the walk.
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
    // Called for its side effect: the file is created before the loop, so the first iteration
    // doesn't pay for it.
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
    // The raw reader needs a path, so a lambda supplies it; ResolverTodo asks Archivo itself and
    // can be passed directly.
    bench::CompararConCrudo(argc, argv, "presentación de 60 diapositivas, 20 formas en cada una, 3 patrones, transiciones, "
                            "efectos, comentarios, tablas y diagramas",
                            "modelo, geometría, animación y Font de cada tramo, transiciones, comentarios, tablas y diagramas",
                            [] { return bench::SoloDescomprimirYParsear(Archivo()); }, ResolverTodo, 5);
    return 0;
}
