#include "objetivo.hpp"

#include <cstdlib>
#include <string_view>

#include "office/opc/paquete.hpp"
#include "office/sheet/lectura.hpp"
#include "office/sheet/modelo.hpp"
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
// Tables, sections, notes, drawings and the other collections of a
// document, each member a grader reads; a member's run-time error stops
// only that member.
template <class F>
void Intentar(F f) {
    try {
        f();
    } catch (const ErrorDeEjecucion&) {
    }
}

void ProbarEstructura(texto::Document& d) {
    auto tablas = d.Tables();
    for (long i = 1; i <= tablas.Count() && i <= 20; ++i) {
        auto t = tablas.Item(i);
        Intentar([&] { (void)t.Borders().Item(texto::wdBorderHorizontal).LineWidth(); });
        Intentar([&] { (void)t.Shading().BackgroundPatternColor(); });
        Intentar([&] { (void)t.Columns().Width(); });
        Intentar([&] { (void)t.Cell(1, 1).Range().Text(); });
        Intentar([&] { (void)t.Rows().Item(1).Cells().Count(); });
        Intentar([&] { (void)t.Tables().Count(); });
    }
    auto secciones = d.Sections();
    for (long i = 1; i <= secciones.Count() && i <= 20; ++i) {
        auto s = secciones.Item(i);
        Intentar([&] { (void)s.PageSetup().PaperSize(); });
        Intentar([&] { (void)s.Headers().Item(texto::wdHeaderFooterPrimary).Range().Text(); });
        Intentar([&] { (void)s.Footers().Item(texto::wdHeaderFooterFirstPage).PageNumbers().NumberStyle(); });
    }
    Intentar([&] {
        auto notas = d.Footnotes();
        for (long i = 1; i <= notas.Count() && i <= 20; ++i) (void)notas.Item(i).Range().Text();
        (void)notas.NumberStyle();
    });
    Intentar([&] { (void)d.Background().Fill().ForeColor.TintAndShade; });
    for (bool enLinea : {false, true}) {
        auto formas = enLinea ? d.InlineShapes() : d.Shapes();
        for (long i = 1; i <= formas.Count() && i <= 20; ++i) {
            auto f = formas.Item(i);
            Intentar([&] { (void)f.Type(); });
            Intentar([&] { (void)f.AutoShapeType(); });
            Intentar([&] { (void)(f.Left() + f.Width()); });
            Intentar([&] { (void)f.TextEffect().PresetShape; });
            Intentar([&] { (void)f.TextFrame().TextRange(); });
            Intentar([&] { (void)f.GroupItems().Count(); });
            Intentar([&] { (void)f.OLEFormat().IconLabel(); });
            Intentar([&] { (void)f.OLEFormat().DataSheet().Cells(1, 1); });
        }
    }
    Intentar([&] { (void)d.TablesOfContents().Format(); });
    Intentar([&] { (void)d.MailMerge().DataSource().Type; });
    Intentar([&] { (void)d.Subdocuments().Count(); });
    Intentar([&] { (void)d.AttachedTemplate().BuildingBlockEntries().Count(); });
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
        ProbarEstructura(d);
        auto s = app.Selection();
        s.WholeStory();
        s.MoveRight(texto::wdWord, 3, texto::wdMove);
        (void)s.Text();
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
    return 0;
}

}  // namespace tervoxa::fuzz

#ifdef TERVOXA_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    return tervoxa::fuzz::ProbarPaqueteYLibro(datos, tam);
}
#endif
