/*
 * Runs one arbitrary byte string through the office readers, discarding what they return, since
 * what counts is that each read ends normally or in ErrorDeEjecucion. ProbarPaqueteYLibro is the
 * way in: it tries the bytes as worksheet text, package, workbook, document and presentation, in
 * that order. Each stage catches ErrorDeEjecucion itself, so bytes refused by one format still
 * reach the next. Input that starts with '<' goes through ProbarDocumento a second time, wrapped
 * in a package by PaqueteDeDocumento. Most loops carry a cap so that a small input declaring huge
 * collections cannot hold a run for long.
 */
#include "objetivo.hpp"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "office/opc/paquete.hpp"
#include "office/sheet/lectura.hpp"
#include "office/sheet/modelo.hpp"
#include "office/slides/modelo.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/error.hpp"

namespace tervoxa::fuzz {

namespace {
// The bytes as a worksheet's text: the direct cell reader may take only what
// the document parser takes (a text it took that the parser refuses would
// open a damaged sheet and fail later, in the middle of some operation).
void ProbarLectorDeHoja(std::string_view texto) {
    // The check goes one way only: when the direct reader declines a text there is nothing to
    // compare, even if the parser would take it.
    if (!hoja::CeldasLeidas::Leer(texto)) return;
    pugi::xml_document doc;
    try {
        opc::ParsearXmlSeguro(doc, texto, "hoja");
    } catch (const ErrorDeEjecucion&) {
        // Aborting, not throwing, makes the disagreement a crash; an ErrorDeEjecucion would pass
        // for an ordinary refusal.
        std::abort();
    }
    // Parsing alone is not enough: the root must be a worksheet with a sheetData child. pugixml
    // keeps the prefix in name(), so a root written x:worksheet that the direct reader took would
    // also abort here.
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
        // Other exception types are not caught here and go on up to the caller.
        f();
    } catch (const ErrorDeEjecucion&) {
    }
}

// Only the reads inside Intentar are isolated. An error from Tables(), Count() or Item() outside
// it leaves this function and ends the whole document pass in ProbarDocumento's catch.
void ProbarEstructura(texto::Document& d) {
    auto tablas = d.Tables();
    // Collections count from 1, and Count() is asked again at each step.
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
    // Here the whole walk is one attempt: an error in one note skips the notes after it and
    // NumberStyle too, unlike the tables above.
    Intentar([&] {
        auto notas = d.Footnotes();
        for (long i = 1; i <= notas.Count() && i <= 20; ++i) (void)notas.Item(i).Range().Text();
        (void)notas.NumberStyle();
    });
    Intentar([&] { (void)d.Background().Fill().ForeColor.TintAndShade; });
    // The first pass takes Shapes, the second InlineShapes; the same reads serve both because the
    // two calls yield a common type.
    for (bool enLinea : {false, true}) {
        auto formas = enLinea ? d.InlineShapes() : d.Shapes();
        for (long i = 1; i <= formas.Count() && i <= 20; ++i) {
            auto f = formas.Item(i);
            Intentar([&] { (void)f.Type(); });
            Intentar([&] { (void)f.AutoShapeType(); });
            // Both values are read in one attempt, so an error in one can leave the other unread.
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
        // d is a reference obtained through app, so app has to stay alive for as long as d is
        // used.
        auto& d = app.Documents().Open("/tmp/fuzz.docx", bytes);
        if (!d.TieneContenido()) return;
        (void)d.Content().Text();
        (void)d.Words().Count();
        (void)d.Characters().Count();
        auto ps = d.Paragraphs();
        // These reads have no Intentar around them: the first ErrorDeEjecucion ends the pass, and
        // the collections below, ProbarEstructura and the selection are not reached.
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
        auto marcas = d.Bookmarks();
        for (long i = 1; i <= marcas.Count() && i <= 50; ++i) (void)marcas.Item(i).Range().Text();
        (void)d.FormFields().Count();
        (void)d.RevisionsCount();
        (void)d.XMLNodes().Count();
        (void)d.ProtectionType();
        (void)d.Final();
        ProbarEstructura(d);
        // The calls build on each other through s: the text read at the end is that of the
        // selection after it has covered the whole story and then moved right by three words.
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
        // Counts shapes over the whole presentation, not per slide: if the first slide has 480,
        // the others share the remaining 20. Once 500 is reached, later slides still have their
        // layout and ID read.
        long formas = 0;
        for (auto& s : p.Slides().Range()) {
            // An error in one shape drops the rest of its slide, and the walk goes on with the
            // next slide.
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
                    // The placeholder format is asked for only where the shape says it is a
                    // placeholder.
                    if (f.EsMarcador()) (void)f.PlaceholderFormat().Type();
                    // continue still runs the loop's increments, so shapes without text count
                    // toward the 500.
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

std::string PaqueteDeDocumento(std::string_view texto) {
    // The very first byte decides: a space or a byte order mark before the '<' is enough to get
    // the empty string, which the caller takes as nothing to try.
    if (texto.empty() || texto.front() != '<') return {};
    static const char* const kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    // The fixed parts are static, so they are built once and reused by later calls. Style Bucle is
    // based on itself, so code that climbs the basedOn chain must be able to stop on a cycle.
    // Sizes are in half-points and automatic line spacing in 240ths: 22 is 11 points and 276 is
    // 1.15 lines.
    static const std::string kEstilos =
        std::string("<w:styles ") + kW + "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/>"
        "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"200\" w:line=\"276\" "
        "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:next w:val=\"Normal\"/><w:pPr><w:keepNext/><w:numPr><w:numId w:val=\"1\"/></w:numPr><w:outlineLvl w:val=\"0\"/>"
        "<w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr><w:rPr><w:b/><w:color w:val=\"2F5496\" "
        "w:themeColor=\"accent1\" w:themeShade=\"BF\"/><w:sz w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Bucle\"><w:name w:val=\"Bucle\"/><w:basedOn w:val=\"Bucle\"/></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Enfasis\"><w:name w:val=\"Emphasis\"/><w:rPr><w:i/><w:vanish/></w:rPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Tabla\"><w:name w:val=\"Table Grid\"/><w:rPr><w:sz w:val=\"20\"/></w:rPr>"
        "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr></w:tblStylePr></w:style></w:styles>";
    // Ttulo1 above points to numId 1, which leads to abstractNum 0; as it names no level, it takes
    // level 0, the decimal one, with a 720-twip (half-inch) indent.
    static const std::string kNumeracion =
        std::string("<w:numbering ") + kW + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl><w:lvl w:ilvl=\"1\">"
        "<w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"o\"/></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
    // Ids 0 and 1 are there for the input to refer to; the second comment has an empty paragraph
    // and no initials.
    static const std::string kComentarios =
        std::string("<w:comments ") + kW + "><w:comment w:id=\"0\" w:author=\"Ana\" w:initials=\"A\"><w:p><w:r><w:t>Nota</w:t>"
        "</w:r></w:p></w:comment><w:comment w:id=\"1\" w:author=\"Luis\"><w:p/></w:comment></w:comments>";
    static const std::string kAjustes =
        std::string("<w:settings ") + kW + "><w:documentProtection w:edit=\"forms\" w:enforcement=\"1\"/></w:settings>";
    std::string zip;
    try {
        opc::Paquete p;
        p.PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
        p.PonerTipoPorExtension("xml", "application/xml");
        const std::string principal = "/word/document.xml";
        // The input goes in as raw bytes, without the ParsearXmlSeguro step the fixed parts get
        // below, so malformed XML can be packed too.
        p.PonerBytes(principal, std::string(texto));
        p.PonerTipoDeContenido(principal, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
        p.AgregarRelacion("/", opc::tipos::RelDocumentoOficina, "word/document.xml");
        // The order matters: these four relationships come first and the hyperlink fifth, which
        // gives it the rId5 promised in the header. Another entry here would shift that id.
        const std::pair<const char*, const std::string*> partes[] = {
            {"styles", &kEstilos}, {"numbering", &kNumeracion}, {"comments", &kComentarios}, {"settings", &kAjustes}};
        for (const auto& [tipo, xmlTexto] : partes) {
            // tipo serves twice: "styles" names the part /word/styles.xml and also ends its
            // relationship type.
            std::string nombre = std::string("/word/") + tipo + ".xml";
            opc::ParsearXmlSeguro(p.NuevaXml(nombre, "application/xml"), *xmlTexto, nombre);
            xml::Relacionar(p, principal, std::string(xml::kRel) + tipo, nombre);
        }
        p.AgregarRelacion(principal, std::string(xml::kRel) + "hyperlink", "http://ejemplo.com/", true);
        zip = p.AMemoria();
    } catch (const ErrorDeEjecucion&) {
        return {};
    }
    return zip;
}

int ProbarPaqueteYLibro(const std::uint8_t* datos, std::size_t tam) {
    std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    ProbarLectorDeHoja(bytes);
    opc::Limites limites;
    // 8 MiB (8388608 bytes) for a part and 32 MiB in all; these limits are passed only to the
    // package walk, not to the opens further down.
    limites.maxBytesPorParte = 8u << 20;
    limites.maxBytesTotales = 32u << 20;
    try {
        auto p = opc::Paquete::DesdeMemoria(bytes, limites);
        for (auto& n : p.Partes()) {
            (void)p.TipoDeContenido(n);
            for (auto& r : p.Relaciones(n)) {
                // A relationship whose target cannot be resolved is passed over; an error from
                // Relaciones or TipoDeContenido ends the walk.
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
            // Chart sheets are skipped before any cell is asked for.
            if (h.EsHojaDeGrafico()) continue;
            // A corner first, as a grader reads it (straight from the sheet's
            // text), then the whole used range from the document.
            for (long f = 1; f <= 20; ++f) {
                for (long c = 1; c <= 8; ++c) {
                    // Each of the 160 corner cells has its own try, so one bad cell does not hide
                    // the others.
                    try {
                        (void)h.Cells(f, c).Value();
                        (void)h.Cells(f, c).Formula();
                    } catch (const ErrorDeEjecucion&) {
                    }
                }
            }
            auto usado = h.UsedRange().Area();
            // Starts at zero for each sheet. Both loops test it, since stopping only the inner one
            // would go on to the next row: a used range of 10 columns by 1000 rows ends after row
            // 200.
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
    // The fuzzer changes the document's XML itself through this one (a
    // change inside a zip entry only breaks its checksum).
    if (auto zip = PaqueteDeDocumento(bytes); !zip.empty()) ProbarDocumento(zip);
    ProbarPresentacion(bytes);
    return 0;
}

}  // namespace tervoxa::fuzz

#ifdef TERVOXA_LIBFUZZER
// libFuzzer looks this function up by its unmangled C name, and it is compiled only when
// TERVOXA_LIBFUZZER is defined.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    return tervoxa::fuzz::ProbarPaqueteYLibro(datos, tam);
}
#endif
