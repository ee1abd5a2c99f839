// Loading a document of about 30 pages (300 paragraphs, 10 tables, 30
// comments, 20 fields) and resolving every paragraph's Font and
// ParagraphFormat through the model, against only unzipping and parsing
// the same parts with libzip and pugixml (the model should stay within 2×
// that). Prints both times, their ratio and the process's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../descomprimir.hpp"
#include "../paquete_de_texto.hpp"
#include "office/opc/paquete.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/relaciones.hpp"

namespace {

using namespace tervoxa;

constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

std::string Documento() {
    std::string c = std::string("<w:document xmlns:w=\"") + kNsW + "\"><w:body>";
    int campos = 0, comentarios = 0;
    for (int i = 0; i < 300; ++i) {
        c += i % 10 == 0 ? "<w:p><w:pPr><w:pStyle w:val=\"Ttulo1\"/></w:pPr>" : "<w:p><w:pPr><w:spacing w:after=\"120\"/></w:pPr>";
        if (comentarios < 30 && i % 10 == 5) {
            c += "<w:commentRangeStart w:id=\"" + std::to_string(comentarios) + "\"/>";
        }
        c += "<w:r><w:t xml:space=\"preserve\">Párrafo número " + std::to_string(i) + " con texto de relleno </w:t></w:r>"
             "<w:r><w:rPr><w:b/><w:color w:val=\"1F497D\"/></w:rPr><w:t xml:space=\"preserve\">en negrita </w:t></w:r>"
             "<w:r><w:rPr><w:i/><w:sz w:val=\"24\"/></w:rPr><w:t>y en cursiva, para llenar una línea entera de la página.</w:t></w:r>";
        if (comentarios < 30 && i % 10 == 5) {
            c += "<w:commentRangeEnd w:id=\"" + std::to_string(comentarios) + "\"/><w:r><w:commentReference w:id=\"" +
                 std::to_string(comentarios) + "\"/></w:r>";
            ++comentarios;
        }
        if (campos < 20 && i % 15 == 7) {
            c += "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>" + std::to_string(i / 10 + 1) + "</w:t></w:r></w:fldSimple>";
            ++campos;
        }
        c += "</w:p>";
        if (i % 30 == 29) {
            c += "<w:tbl><w:tblPr><w:tblStyle w:val=\"Tabla\"/></w:tblPr>";
            for (int f = 0; f < 3; ++f) {
                c += "<w:tr>";
                for (int k = 0; k < 3; ++k) c += "<w:tc><w:p><w:r><w:t>celda</w:t></w:r></w:p></w:tc>";
                c += "</w:tr>";
            }
            c += "</w:tbl>";
        }
    }
    return c + "<w:sectPr/></w:body></w:document>";
}

std::filesystem::path Archivo() {
    static const std::filesystem::path ruta = [] {
        auto p = bench::PaqueteDeTexto(Documento());
        std::string estilos = std::string("<w:styles xmlns:w=\"") + kNsW + "\">"
            "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/><w:sz w:val=\"22\"/></w:rPr></w:rPrDefault>"
            "<w:pPrDefault><w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:keepNext/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>"
            "<w:style w:type=\"table\" w:styleId=\"Tabla\"><w:name w:val=\"Table Grid\"/><w:rPr><w:sz w:val=\"20\"/></w:rPr></w:style>"
            "</w:styles>";
        opc::ParsearXmlSeguro(p.NuevaXml("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"),
                              estilos, "estilos");
        xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + "styles", "/word/styles.xml");
        std::string notas = std::string("<w:comments xmlns:w=\"") + kNsW + "\">";
        for (int i = 0; i < 30; ++i) {
            notas += "<w:comment w:id=\"" + std::to_string(i) + "\" w:author=\"Ana\"><w:p><w:r><w:t>Nota " + std::to_string(i) +
                     "</w:t></w:r></w:p></w:comment>";
        }
        opc::ParsearXmlSeguro(p.NuevaXml("/word/comments.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"),
                              notas + "</w:comments>", "comentarios");
        xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + "comments", "/word/comments.xml");
        auto destino = std::filesystem::temp_directory_path() / "tervoxa_text_bench.docx";
        p.Guardar(destino);
        return destino;
    }();
    return ruta;
}

double ResolverTodo() {
    texto::Application app;
    auto& d = app.Documents().Open(Archivo());
    double suma = 0;
    auto ps = d.Paragraphs();
    for (long i = 1; i <= ps.Count(); ++i) {
        auto p = ps.Item(i);
        auto f = p.Range().Font();
        suma += static_cast<double>(f.Name().Texto().size()) + f.Size().Real() + static_cast<double>(f.Bold().Entero()) +
                static_cast<double>(f.Color().Entero());
        auto pf = p.Format();
        suma += pf.LeftIndent().Real() + pf.SpaceAfter().Real() + pf.LineSpacing().Real() +
                static_cast<double>(pf.Alignment().Entero());
    }
    suma += d.Comments().Count() + d.Fields().Count();
    return suma;
}

void BM_SoloDescomprimirYParsear(benchmark::State& st) {
    Archivo();
    for (auto _ : st) benchmark::DoNotOptimize(bench::SoloDescomprimirYParsear(Archivo()));
}
BENCHMARK(BM_SoloDescomprimirYParsear)->Unit(benchmark::kMillisecond);

void BM_ModeloFuenteYParrafo(benchmark::State& st) {
    Archivo();
    for (auto _ : st) benchmark::DoNotOptimize(ResolverTodo());
}
BENCHMARK(BM_ModeloFuenteYParrafo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::CompararConCrudo(
        argc, argv, "documento de 300 párrafos, 10 tablas, 30 comentarios, 20 campos",
        "modelo, Font y ParagraphFormat de cada párrafo", [] { return bench::SoloDescomprimirYParsear(Archivo()); },
        ResolverTodo, 10);
    std::filesystem::remove(Archivo());
    return 0;
}
