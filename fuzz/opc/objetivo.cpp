#include "objetivo.hpp"

#include <cstdlib>
#include <string_view>

#include "office/opc/paquete.hpp"
#include "office/sheet/lectura.hpp"
#include "office/sheet/modelo.hpp"
#include "office/slides/modelo.hpp"
#include "office/text/modelo.hpp"
#include "runtime/error.hpp"

namespace tervoxa::fuzz {

namespace {
// The bytes as a worksheet's text: the direct cell reader may take only what
// the document parser takes (a text it took that the parser refuses would
// open a damaged sheet and fail later, in the middle of some operation).
void ProbarLectorDeHoja(std::string_view texto) {
    if (!hoja::CeldasLeidas::Leer(texto)) return;
    pugi::xml_document doc;
    try {
        opc::ParsearXmlSeguro(doc, texto, "hoja");
    } catch (const ErrorDeEjecucion&) {
        std::abort();
    }
    if (std::string_view(doc.document_element().name()) != "worksheet" || !doc.document_element().child("sheetData")) {
        std::abort();
    }
}
// The bytes as a word-processing document: its text, the formatting of its
// first paragraphs, its styles and the objects a grader walks.
void ProbarDocumento(std::string_view bytes) {
    try {
        texto::Application app;
        auto& d = app.Documents().Open("/tmp/fuzz.docx", bytes);
        if (!d.TieneContenido()) return;
        (void)d.Content().Text();
        (void)d.Words().Count();
        auto ps = d.Paragraphs();
        for (long i = 1; i <= ps.Count() && i <= 50; ++i) {
            auto r = ps.Item(i).Range();
            auto f = r.Font();
            (void)f.Name();
            (void)f.Color();
            auto pf = ps.Item(i).Format();
            (void)pf.LineSpacing();
            (void)pf.LeftIndent();
            (void)pf.TabStops().Count();
            (void)pf.Borders().OutsideLineWidth();
            (void)r.ListFormat().ListType();
            (void)ps.Item(i).Style();
        }
        auto estilos = d.Styles();
        for (long i = 1; i <= estilos.Count() && i <= 50; ++i) (void)estilos.Item(i).Description();
        auto campos = d.Fields();
        for (long i = 1; i <= campos.Count() && i <= 50; ++i) {
            (void)campos.Item(i).Type();
            (void)campos.Item(i).Result().Text();
        }
        auto vinculos = d.Hyperlinks();
        for (long i = 1; i <= vinculos.Count() && i <= 50; ++i) (void)vinculos.Item(i).Address();
        auto comentarios = d.Comments();
        for (long i = 1; i <= comentarios.Count() && i <= 50; ++i) (void)comentarios.Item(i).Scope().Text();
        (void)d.Bookmarks().Count();
        (void)d.RevisionsCount();
        (void)d.XMLNodes().Count();
        (void)d.ProtectionType();
        (void)d.Final();
        auto s = app.Selection();
        s.WholeStory();
        s.MoveRight(texto::wdWord, 3, texto::wdMove);
        (void)s.Text();
    } catch (const ErrorDeEjecucion&) {
    }
}
// The bytes as a presentation: every shape's geometry and kind, the fonts
// and bullets of its text, its fill and line, the layouts and masters.
void ProbarPresentacion(std::string_view bytes) {
    try {
        diapo::Presentation p("/tmp/fuzz.pptx", bytes);
        (void)p.PageSetup().SlideSize();
        (void)p.HasTitleMaster();
        for (long d = 1; d <= p.Designs().Count() && d <= 10; ++d) {
            (void)p.Designs().Item(d).Name();
            auto disenos = p.Designs().Item(d).SlideMaster().CustomLayouts();
            for (long i = 1; i <= disenos.Count() && i <= 20; ++i) (void)disenos.Item(i).Name();
        }
        long formas = 0;
        for (auto& s : p.Slides().Range()) {
            try {
                (void)s.Layout();
                (void)s.SlideID();
                auto shapes = s.Shapes();
                for (long i = 1; i <= shapes.Count() && formas < 500; ++i, ++formas) {
                    auto f = shapes.Item(i);
                    (void)f.Type();
                    (void)f.AutoShapeType();
                    (void)f.Left();
                    (void)f.Height();
                    (void)f.Rotation();
                    (void)f.Fill().ForeColor().RGB();
                    (void)f.Line().Weight();
                    if (f.EsMarcador()) (void)f.PlaceholderFormat().Type();
                    if (!f.HasTextFrame()) continue;
                    auto t = f.TextFrame().TextRange();
                    (void)t.Text();
                    (void)f.TextFrame().VerticalAnchor();
                    for (long k = 1; k <= t.ParagraphsCount() && k <= 20; ++k) {
                        auto par = t.Paragraphs(k);
                        (void)par.Font().Name();
                        (void)par.Font().Size();
                        (void)par.Font().Color().RGB();
                        (void)par.ParagraphFormat().Bullet().Character();
                        (void)par.IndentLevel();
                    }
                    (void)t.LinesCount();
                }
            } catch (const ErrorDeEjecucion&) {
            }
        }
    } catch (const ErrorDeEjecucion&) {
    }
}
}  // namespace

int ProbarPaqueteYLibro(const std::uint8_t* datos, std::size_t tam) {
    std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    ProbarLectorDeHoja(bytes);
    opc::Limites limites;
    limites.maxBytesPorParte = 8u << 20;
    limites.maxBytesTotales = 32u << 20;
    try {
        auto p = opc::Paquete::DesdeMemoria(bytes, limites);
        for (auto& n : p.Partes()) {
            (void)p.TipoDeContenido(n);
            for (auto& r : p.Relaciones(n)) {
                try {
                    (void)p.ParteDestino(n, r);
                } catch (const ErrorDeEjecucion&) {
                }
            }
        }
    } catch (const ErrorDeEjecucion&) {
    }
    try {
        hoja::Application app;
        auto& libro = app.Workbooks().Open("/tmp/fuzz.xlsx", bytes);
        for (long i = 1; i <= libro.Sheets().Count(); ++i) {
            auto& h = libro.Sheets().Item(i);
            if (h.EsHojaDeGrafico()) continue;
            // A corner first, as a grader reads it (straight from the sheet's
            // text), then the whole used range from the document.
            for (long f = 1; f <= 20; ++f) {
                for (long c = 1; c <= 8; ++c) {
                    try {
                        (void)h.Cells(f, c).Value();
                        (void)h.Cells(f, c).Formula();
                    } catch (const ErrorDeEjecucion&) {
                    }
                }
            }
            auto usado = h.UsedRange().Area();
            long celdas = 0;
            for (long f = usado.fila1; f <= usado.fila2 && celdas < 2000; ++f) {
                for (long c = usado.col1; c <= usado.col2 && celdas < 2000; ++c, ++celdas) {
                    auto r = h.Cells(f, c);
                    try {
                        (void)r.Value();
                        (void)r.Formula();
                        (void)r.NumberFormat();
                        (void)r.Font().Color();
                        (void)r.Interior().ColorIndex();
                    } catch (const ErrorDeEjecucion&) {
                    }
                }
            }
            (void)h.Tab().ColorIndex();
        }
        (void)libro.Names().Count();
    } catch (const ErrorDeEjecucion&) {
    }
    ProbarDocumento(bytes);
    ProbarPresentacion(bytes);
    return 0;
}

}  // namespace tervoxa::fuzz

#ifdef TERVOXA_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    return tervoxa::fuzz::ProbarPaqueteYLibro(datos, tam);
}
#endif
