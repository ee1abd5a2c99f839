// Loading a document of about 30 pages (300 paragraphs, 15 tables, 30
// comments, 20 fields, 20 floating shapes, 5 charts, 20 footnotes, 4
// sections), resolving every paragraph's Font and ParagraphFormat and
// reading every table's borders and shading, every shape's position, every
// note's text and every section's page set-up through the model, against
// only unzipping and parsing the same parts with libzip and pugixml (the
// model should stay within 2× that). Prints both times, their ratio and the
// process's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../descomprimir.hpp"
#include "../paquete_de_texto.hpp"
#include "office/opc/paquete.hpp"
#include "platform/files/temporales.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/relaciones.hpp"

namespace {

using namespace tervoxa;

// Writes a word-processing document by hand, once per process, and compares reading it raw with
// resolving it through the text model. Documento produces the body, with Forma and Grafico
// supplying the drawings; Archivo adds the styles, comments, footnotes and chart parts, then saves
// the package. Comment and footnote ids in the body must match the entries in their parts, so a
// change to a count or a starting number has to be made in both functions. ResolverTodo opens the
// saved file and folds what it reads into one sum.
constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Shared by the body, which places this many charts, and by Archivo, which creates as many chart
// parts.
constexpr int kGraficos = 5;

// A floating shape n points from the left margin, at 12700 EMU to the point, and 50 by 25 points
// in size: n = 3 gives an offset of 38100. Drawing ids run from 1 to 20 here, clear of the charts,
// which start at 100.
std::string Forma(int n) {
    return "<w:r><w:drawing><wp:anchor><wp:positionH relativeFrom=\"margin\"><wp:posOffset>" + std::to_string(n * 12700) +
           "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:align>top</wp:align></wp:positionV>"
           "<wp:extent cx=\"635000\" cy=\"317500\"/><wp:docPr id=\"" + std::to_string(n + 1) + "\" name=\"Forma " +
           std::to_string(n) + "\"/><a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"/><a:solidFill><a:srgbClr val=\"4F81BD\"/></a:solidFill></wps:spPr>"
           "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

// An inline drawing of 432 by 252 points. It holds just a reference, because a chart's content
// lives in a part of its own.
std::string Grafico(int n) {
    return "<w:r><w:drawing><wp:inline><wp:extent cx=\"5486400\" cy=\"3200400\"/><wp:docPr id=\"" + std::to_string(100 + n) +
           "\" name=\"Gráfico " + std::to_string(n) + "\"/><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart r:id=\"rIdG" + std::to_string(n) +
           "\"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

std::string Documento() {
    std::string c = std::string("<w:document xmlns:w=\"") + kNsW +
                    "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                    "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><w:body>";
    // These counters serve both as limits and as the source of ids. With 300 paragraphs the
    // remainders tested below reach the limits exactly: one in 10 gives 30 comments, one in 15
    // gives 20 shapes, notes or fields, and one in 60 gives 5 charts. Shortening the loop would
    // lower the totals.
    int campos = 0, comentarios = 0, formas = 0, graficos = 0, notas = 0;
    for (int i = 0; i < 300; ++i) {
        // Sections end at paragraphs 74, 149 and 224, and at the body.
        std::string seccion = i % 75 == 74 && i < 299 ? "<w:sectPr><w:pgMar w:top=\"850\" w:left=\"1134\"/></w:sectPr>" : "";
        // Every tenth paragraph is a heading that takes its format from a style; the others set 6
        // points of space after directly (120 twentieths). Section properties go inside the
        // paragraph properties, which marks that paragraph as the last of its section.
        c += i % 10 == 0 ? "<w:p><w:pPr><w:pStyle w:val=\"Ttulo1\"/>" + seccion + "</w:pPr>"
                         : "<w:p><w:pPr><w:spacing w:after=\"120\"/>" + seccion + "</w:pPr>";
        // The range opens before the text and closes after it. The counter is advanced only in the
        // second block, so start, end and reference share one id: paragraph 5 uses 0 and paragraph
        // 295 uses 29.
        if (comentarios < 30 && i % 10 == 5) {
            c += "<w:commentRangeStart w:id=\"" + std::to_string(comentarios) + "\"/>";
        }
        // The three runs differ in bold, italic, colour and size, so Font over the whole paragraph
        // has to deal with mixed values. The size is in half-points: 24 means 12 points.
        c += "<w:r><w:t xml:space=\"preserve\">Párrafo número " + std::to_string(i) + " con texto de relleno </w:t></w:r>"
             "<w:r><w:rPr><w:b/><w:color w:val=\"1F497D\"/></w:rPr><w:t xml:space=\"preserve\">en negrita </w:t></w:r>"
             "<w:r><w:rPr><w:i/><w:sz w:val=\"24\"/></w:rPr><w:t>y en cursiva, para llenar una línea entera de la página.</w:t></w:r>";
        if (comentarios < 30 && i % 10 == 5) {
            c += "<w:commentRangeEnd w:id=\"" + std::to_string(comentarios) + "\"/><w:r><w:commentReference w:id=\"" +
                 std::to_string(comentarios) + "\"/></w:r>";
            ++comentarios;
        }
        if (formas < 20 && i % 15 == 3) c += Forma(formas++);
        if (graficos < kGraficos && i % 60 == 11) c += Grafico(graficos++);
        // Adding 1 to the old counter value gives ids 1 to 20, as in the footnotes part: paragraph
        // 9 refers to note 1 and paragraph 294 to note 20.
        if (notas < 20 && i % 15 == 9) c += "<w:r><w:footnoteReference w:id=\"" + std::to_string(notas++ + 1) + "\"/></w:r>";
        // The text inside the field is its stored result, reckoned at ten paragraphs a page:
        // paragraph 7 shows 1 and paragraph 292 shows 30.
        if (campos < 20 && i % 15 == 7) {
            c += "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>" + std::to_string(i / 10 + 1) + "</w:t></w:r></w:fldSimple>";
            ++campos;
        }
        c += "</w:p>";
        // A table follows paragraphs 19, 39 and so on up to 299, fifteen in all. It is added after
        // the paragraph is closed because tables are siblings of paragraphs in the body.
        if (i % 20 == 19) {
            // The inner horizontal border is set on the table itself, half a point wide (4
            // eighths), and is the border ResolverTodo asks for.
            c += "<w:tbl><w:tblPr><w:tblStyle w:val=\"Tabla\"/><w:tblBorders><w:insideH w:val=\"single\" w:sz=\"4\"/>"
                 "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/>"
                 "</w:tblGrid>";
            for (int f = 0; f < 3; ++f) {
                c += "<w:tr>";
                // Each cell wraps its text in a paragraph, since the format requires a cell to
                // contain at least one.
                for (int k = 0; k < 3; ++k) c += "<w:tc><w:p><w:r><w:t>celda</w:t></w:r></w:p></w:tc>";
                c += "</w:tr>";
            }
            c += "</w:tbl>";
        }
    }
    // The last section's properties belong directly to the body. That is why paragraph 299 gets
    // none, although 299 % 75 is also 74; with the three inside paragraphs this makes four
    // sections.
    return c + "<w:sectPr/></w:body></w:document>";
}

std::filesystem::path Archivo() {
    static const std::filesystem::path ruta = [] {
        auto p = bench::PaqueteDeTexto(Documento());
        // Formats are spread over several levels so that resolving them means following the chain.
        // The defaults give 11 points (22 half-points), 10 points after and 1.15 line spacing (276
        // / 240); the heading style builds on Normal and raises the size to 16 points in bold.
        // Body paragraphs override the space after directly.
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
        // Readers find the styles by following a relationship of this type from the main document,
        // not by the part's name, so creating the part alone wouldn't be enough.
        xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + "styles", "/word/styles.xml");
        std::string notas = std::string("<w:comments xmlns:w=\"") + kNsW + "\">";
        // Ids start at 0, like the counter Documento writes into the comment ranges.
        for (int i = 0; i < 30; ++i) {
            notas += "<w:comment w:id=\"" + std::to_string(i) + "\" w:author=\"Ana\"><w:p><w:r><w:t>Nota " + std::to_string(i) +
                     "</w:t></w:r></w:p></w:comment>";
        }
        opc::ParsearXmlSeguro(p.NuevaXml("/word/comments.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"),
                              notas + "</w:comments>", "comentarios");
        xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + "comments", "/word/comments.xml");
        std::string pies = std::string("<w:footnotes xmlns:w=\"") + kNsW + "\">";
        // Numbering starts at 1 here, unlike the comments, to agree with the references in the
        // body.
        for (int i = 1; i <= 20; ++i) {
            pies += "<w:footnote w:id=\"" + std::to_string(i) + "\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space=\"preserve\"> "
                    "Nota al pie " + std::to_string(i) + "</w:t></w:r></w:p></w:footnote>";
        }
        opc::ParsearXmlSeguro(p.NuevaXml("/word/footnotes.xml",
                                         "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"),
                              pies + "</w:footnotes>", "notas al pie");
        xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + "footnotes", "/word/footnotes.xml");
        for (int i = 0; i < kGraficos; ++i) {
            auto parte = "/word/charts/chart" + std::to_string(i + 1) + ".xml";
            opc::ParsearXmlSeguro(p.NuevaXml(parte, "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"),
                                  "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart/>"
                                  "</c:chartSpace>",
                                  "gráfico");
            // The target is relative to the folder of the main document: charts/chart1.xml leads
            // to /word/charts/chart1.xml, the name given to the part above.
            p.AgregarRelacion("/word/document.xml", std::string(xml::kRel) + "chart", "charts/chart" + std::to_string(i + 1) + ".xml");
        }
        auto destino = archivos::CarpetaDelProceso() / "tervoxa_text_bench.docx";
        p.Guardar(destino);
        return destino;
    }();
    return ruta;
}

// A new Application opens the file on each call, so the measured time includes loading and nothing
// carries over from the previous iteration.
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
    // Comments and fields are just counted; their contents are not read.
    suma += d.Comments().Count() + d.Fields().Count();
    auto tablas = d.Tables();
    for (long i = 1; i <= tablas.Count(); ++i) {
        auto t = tablas.Item(i);
        suma += static_cast<double>(t.Rows().Count() + t.Borders().Item(texto::wdBorderHorizontal).LineWidth() +
                                    t.Shading().BackgroundPatternColor());
    }
    auto formas = d.Shapes();
    for (long i = 1; i <= formas.Count(); ++i) {
        auto f = formas.Item(i);
        suma += f.Left() + f.Top() + static_cast<double>(f.AutoShapeType() + f.Fill().ForeColor.RGB);
    }
    auto enLinea = d.InlineShapes();
    for (long i = 1; i <= enLinea.Count(); ++i) suma += static_cast<double>(enLinea.Item(i).Type());
    auto notas = d.Footnotes();
    for (long i = 1; i <= notas.Count(); ++i) suma += static_cast<double>(notas.Item(i).Range().Text().size());
    auto secciones = d.Sections();
    for (long i = 1; i <= secciones.Count(); ++i) {
        // Inside this loop ps is the page set-up and hides the paragraph collection of the same
        // name. The first three sections set a top margin of 42.5 points (850 twentieths) and a
        // left one of 56.7; the last has empty properties, so its values must come from defaults.
        auto ps = secciones.Item(i).PageSetup();
        suma += ps.TopMargin() + ps.LeftMargin() + static_cast<double>(ps.Orientation());
    }
    return suma;
}

void BM_SoloDescomprimirYParsear(benchmark::State& st) {
    // Creates the file ahead of the loop, so that building the package stays out of the first
    // iteration.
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
    // Both sides work on the one file Archivo returns, which keeps the ratio between their times
    // meaningful.
    bench::CompararConCrudo(
        argc, argv, "documento de 300 párrafos, 15 tablas, 30 comentarios, 20 campos, 20 formas, 5 gráficos, 20 notas, 4 secciones",
        "modelo, Font y ParagraphFormat de cada párrafo, tablas, formas, notas y secciones", [] { return bench::SoloDescomprimirYParsear(Archivo()); },
        ResolverTodo, 10);
    return 0;
}
