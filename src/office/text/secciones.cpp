/*
 * Builds the list of sections from the main story's paragraphs and answers questions about page
 * set-up, headers, footers and page numbers from it. SeccionesDe gives the whole list with
 * character spans; Sections keeps that list plus the indices of the sections chosen, and a Section
 * passes the whole list on, so that a header or footer can look back at earlier sections.
 * PageSetup and PageNumbers take bare sectPr nodes and merge the answers through Comun. The list
 * is taken when an object is built, so a text edit afterwards leaves its spans as they were.
 */
#include "office/text/secciones.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "office/text/falla.hpp"
#include "office/text/mixto.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {
// True is -1, as in the object model's tri-states, so that it fits in one long beside 9999999.
long Logico(bool v) { return v ? -1 : 0; }

bool Activo(pugi::xml_node padre, std::string_view local) { return Activado(padre, local).value_or(false); }

// Spans are half-open. An empty range belongs to the section that holds its position, or to an
// empty section at that very place; a longer one needs a real overlap. With sections [0, 10) and
// [10, 25), the point 10 meets the second, while the range 5 to 10 meets the first alone.
bool Toca(long inicio, long fin, long a, long b) {
    return inicio == fin ? (a <= inicio && (inicio < b || (inicio == b && a == b))) : (a < fin && b > inicio);
}
}  // namespace

pugi::xml_node ConfiguracionDe(Document& doc) {
    auto parte = xml::ParteRelacionada(doc.Paquete(), doc.ParteDocumento(), "settings");
    return parte ? doc.Paquete().Xml(*parte).document_element() : pugi::xml_node();
}

// ---------------------------------------------------------------- tables of codes
long TamanoDePapel(double ancho, double alto) {
    // The sizes are stored upright, short side first, which is what the sorted sides below are
    // compared with.
    struct Tamano {
        double ancho, alto;
        long codigo;
    };
    // Twips; the editors round the millimetre sizes differently by a few.
    static const Tamano kTamanos[] = {
        {12240, 15840, wdPaperLetter}, {12240, 20160, wdPaperLegal}, {10440, 15120, wdPaperExecutive},
        {11906, 16838, wdPaperA4},     {16838, 23811, wdPaperA3},    {8391, 11906, wdPaperA5},
        {14570, 20636, wdPaperB4},     {10318, 14570, wdPaperB5},    {15840, 24480, wdPaper11x17},
    };
    // Sorting the sides makes the orientation irrelevant: 16838 by 11906 becomes 11906 by 16838
    // and reads as A4.
    double corto = std::min(ancho, alto), largo = std::max(ancho, alto);
    for (const auto& t : kTamanos) {
        // Ten twips are half a point. A page of 11900 by 16840 is 6 and 2 twips away from A4 and
        // still matches.
        if (std::abs(t.ancho - corto) <= 10 && std::abs(t.alto - largo) <= 10) return t.codigo;
    }
    return wdPaperCustom;
}

long EstiloDeNumeroDePagina(std::string_view f) {
    static const std::pair<std::string_view, long> kEstilos[] = {
        {"decimal", wdPageNumberStyleArabic},
        {"upperRoman", wdPageNumberStyleUppercaseRoman},
        {"lowerRoman", wdPageNumberStyleLowercaseRoman},
        {"upperLetter", wdPageNumberStyleUppercaseLetter},
        {"lowerLetter", wdPageNumberStyleLowercaseLetter},
        {"ideographTraditional", 16}, {"decimalFullWidth", 14}, {"decimalEnclosedCircle", 18},
        {"hebrew1", 45}, {"arabicAlpha", 46}, {"hebrew2", 47}, {"arabicAbjad", 48}, {"hindiVowels", 49},
        {"hindiConsonants", 50}, {"hindiNumbers", 51}, {"hindiCounting", 52}, {"thaiLetters", 53},
        {"thaiNumbers", 54}, {"thaiCounting", 55}, {"vietnameseCounting", 56},
        {"numberInDash", wdPageNumberStyleNumberInDash},
    };
    for (const auto& [nombre, codigo] : kEstilos) {
        if (nombre == f) return codigo;
    }
    // A format missing from the table, the empty one included, reads as plain Arabic numbers
    // rather than failing.
    return wdPageNumberStyleArabic;
}

// ---------------------------------------------------------------- sections
std::vector<SeccionDeHistoria> SeccionesDe(Document& doc) {
    // Each section starts where the one before it ended, so the spans cover the story without gaps
    // or overlaps. If paragraphs ending at 10 and 25 carry a sectPr in a story of 40 characters,
    // the result is [0, 10), [10, 25) and [25, 40).
    const auto& h = doc.Principal();
    std::vector<SeccionDeHistoria> t;
    long inicio = 0;
    for (const auto& p : h.Parrafos()) {
        auto sectPr = p.seccion;
        if (!sectPr) continue;
        t.push_back({sectPr, inicio, p.fin});
        inicio = p.fin;
    }
    // Added without a condition, which is why the list has at least one entry. Its node can be
    // null when the body has no sectPr, so code that reads it must allow for that.
    t.push_back({HijoL(doc.Cuerpo(), "sectPr"), inicio, h.Largo()});
    return t;
}

Sections::Sections(Document& doc) : doc_(&doc), todas_(SeccionesDe(doc)) {
    for (std::size_t i = 0; i < todas_.size(); ++i) indices_.push_back(i);
}

Sections::Sections(Document& doc, long inicio, long fin) : doc_(&doc), todas_(SeccionesDe(doc)) {
    for (std::size_t i = 0; i < todas_.size(); ++i) {
        if (Toca(inicio, fin, todas_[i].inicio, todas_[i].fin)) indices_.push_back(i);
    }
    // An insertion point exactly at the story's end also lands here: with a last section [25, 40),
    // position 40 is not below the end. The list has at least one entry, so the subtraction cannot
    // wrap.
    if (indices_.empty()) indices_.push_back(todas_.size() - 1);  // past the end: the last section
}

Section Sections::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    // The argument counts among the chosen sections, but the Section gets its place in the whole
    // document. When a range meets the second and third sections, Item(1) returns the one whose
    // Index() is 2.
    return Section(*doc_, todas_, indices_[static_cast<std::size_t>(i - 1)]);
}

PageSetup Sections::PageSetup() const {
    std::vector<pugi::xml_node> s;
    for (auto i : indices_) s.push_back(todas_[i].sectPr);
    // The qualifier is needed because inside this class the plain name means the member function,
    // not the type.
    return texto::PageSetup(*doc_, std::move(s));
}

Range Section::Range() const {
    const auto& s = secciones_[indice_];
    return texto::Range(*doc_, s.inicio, s.fin);
}

class Sections Document::Sections() { return texto::Sections(*this); }
// Covers every section of the document, so a margin that two of them do not share reads 9999999.
PageSetup Document::PageSetup() { return texto::Sections(*this).PageSetup(); }
class Sections Range::Sections() const { return texto::Sections(*doc_, inicio_, fin_); }
PageSetup Range::PageSetup() const { return Sections().PageSetup(); }
class Sections Selection::Sections() const { return texto::Sections(*doc_, Start(), End()); }
PageSetup Selection::PageSetup() const { return Sections().PageSetup(); }

// The header or footer the view shows: the section where the selection
// stood in the main text, the kind the view names. "The current page" is
// the first page of a section with a different first page when the
// selection stands at the section's start, else its primary one.
HeaderFooter Selection::HeaderFooter() const {
    long vista = doc_->Parent().ActiveWindow().View.SeekView;
    if (vista == wdSeekMainDocument || vista == wdSeekFootnotes || vista == wdSeekEndnotes) {
        Falla(kNoDisponible, "Este método o propiedad no está disponible porque el objeto no hace referencia a un "
                             "encabezado o a un pie de página.");
    }
    // Reads the stored main-text selection directly and not through Start(): Start() calls
    // Donde(), which calls this method when the view has changed, and the two would call each
    // other without end. The limit covers a stored position past the end of the text.
    const long inicio = std::min(doc_->Seleccion().first, doc_->Principal().Largo());
    auto todas = SeccionesDe(*doc_);
    // Stops at the first section that ends after the position, or at the last one. With ends at
    // 10, 25 and 40, position 10 gives index 1.
    std::size_t i = 0;
    while (i + 1 < todas.size() && inicio >= todas[i].fin) ++i;
    // The main text and the note views have been turned away above, so what remains up to
    // wdSeekEvenPagesHeader is a header.
    bool encabezado = vista <= wdSeekEvenPagesHeader || vista == wdSeekCurrentPageHeader;
    // The current-page views stay with this kind unless the first-page test below succeeds; they
    // do not lead to the even-pages one.
    long tipo = wdHeaderFooterPrimary;
    if (vista == wdSeekFirstPageHeader || vista == wdSeekFirstPageFooter) tipo = wdHeaderFooterFirstPage;
    else if (vista == wdSeekEvenPagesHeader || vista == wdSeekEvenPagesFooter) tipo = wdHeaderFooterEvenPages;
    else if ((vista == wdSeekCurrentPageHeader || vista == wdSeekCurrentPageFooter) &&
             Activo(todas[i].sectPr, "titlePg") && inicio == todas[i].inicio) {
        tipo = wdHeaderFooterFirstPage;
    }
    return texto::HeaderFooter(*doc_, std::move(todas), i, tipo, encabezado);
}

// ---------------------------------------------------------------- headers and footers
HeaderFooter HeadersFooters::Item(long tipo) const {
    if (tipo < wdHeaderFooterPrimary || tipo > wdHeaderFooterEvenPages) FallaMiembroInexistente();
    return HeaderFooter(*doc_, secciones_, indice_, tipo, encabezados_);
}

namespace {
std::string_view TipoDeReferencia(long tipo) {
    return tipo == wdHeaderFooterFirstPage ? "first" : tipo == wdHeaderFooterEvenPages ? "even" : "default";
}

pugi::xml_node Referencia(pugi::xml_node sectPr, bool encabezado, long tipo) {
    for (auto r : sectPr.children()) {
        if (Local(r) != (encabezado ? "headerReference" : "footerReference")) continue;
        auto t = AtributoL(r, "type");
        // A reference without a type counts as the default one, which is the primary header or
        // footer.
        if ((t.empty() ? "default" : t) == TipoDeReferencia(tipo)) return r;
    }
    return {};
}
}  // namespace

std::string HeaderFooter::Parte() const {
    // Goes from this section back to the first. The test compares before it decrements, so the
    // unsigned index stops at zero without wrapping: indice_ 2 visits 2, 1 and 0.
    for (std::size_t i = indice_ + 1; i-- > 0;) {
        auto ref = Referencia(secciones_[i].sectPr, encabezado_, tipo_);
        if (!ref) continue;
        auto parte = xml::ParteDeRelacion(doc_->Paquete(), doc_->ParteDocumento(), AtributoL(ref, "id"));
        // The nearest reference settles the matter. If its relationship leads to no part, the
        // answer is empty and earlier sections are not asked.
        return parte.value_or("");
    }
    return "";
}

pugi::xml_node HeaderFooter::Xml() const {
    auto parte = Parte();
    // A relationship can name a part the package does not hold, so its presence is checked before
    // the part is read.
    if (parte.empty() || !doc_->Paquete().Existe(parte)) return {};
    return doc_->Paquete().Xml(parte).document_element();
}

Range HeaderFooter::Range() const {
    auto raiz = Xml();
    // Without a part the story is empty: the section's properties (or the
    // document element) hold no blocks of text.
    auto contenedor = raiz ? raiz : secciones_[indice_].sectPr;
    if (!contenedor) contenedor = doc_->XmlDocumento();
    const auto& h = doc_->HistoriaDe(contenedor, raiz ? Parte() : std::string());
    // The container travels with the range because its positions count from the start of this
    // story, not of the main text.
    return texto::Range(*doc_, 0, h.Largo(), contenedor);
}

bool HeaderFooter::Exists() const {
    if (tipo_ == wdHeaderFooterPrimary) return true;
    if (tipo_ == wdHeaderFooterFirstPage) return Activo(secciones_[indice_].sectPr, "titlePg");
    // This switch belongs to the document's settings, so all sections give the same answer, unlike
    // titlePg, which each section sets for itself.
    return Activo(ConfiguracionDe(*doc_), "evenAndOddHeaders");
}

bool HeaderFooter::LinkToPrevious() const {
    // The first section has none before it and reads false even without a reference.
    return indice_ > 0 && !Referencia(secciones_[indice_].sectPr, encabezado_, tipo_);
}

// ---------------------------------------------------------------- page numbers
long PageNumbers::NumberStyle() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [](pugi::xml_node s) {
        auto f = AtributoL(HijoL(s, "pgNumType"), "fmt");
        // Codes are compared, not spellings: a section without a format and one that says
        // "decimal" both give 0 and so agree.
        return EstiloDeNumeroDePagina(f.empty() ? "decimal" : f);
    });
}

long PageNumbers::StartingNumber() const {
    // A missing start is an empty string, which atol turns into 0. A written start of 0 reads the
    // same; RestartNumberingAtSection tells the two apart.
    return Comun<long>(secciones_, wdUndefined, wdUndefined,
                       [](pugi::xml_node s) { return std::atol(AtributoL(HijoL(s, "pgNumType"), "start").c_str()); });
}

bool PageNumbers::RestartNumberingAtSection() const {
    // The first section answers for the whole list, and what counts is that the attribute is
    // there, whatever its number.
    return !AtributoL(HijoL(secciones_.empty() ? pugi::xml_node() : secciones_.front(), "pgNumType"), "start").empty();
}

// ---------------------------------------------------------------- PageSetup
namespace {
// What a section without the attribute has.
double PorOmision(std::string_view elemento, std::string_view atributo) {
    // These are twips: Letter paper, then margins of 72 points above and below, 90 at the sides
    // and 36 for header and footer. The gutter falls through to 0.
    if (elemento == "pgSz") return atributo == "w" ? 12240 : 15840;
    if (atributo == "top" || atributo == "bottom") return 1440;
    if (atributo == "left" || atributo == "right") return 1800;
    if (atributo == "header" || atributo == "footer") return 720;
    return 0;
}

double Twips(pugi::xml_node sectPr, const char* elemento, const char* atributo) {
    auto v = AtributoL(HijoL(sectPr, elemento), atributo);
    // Files may name the side margins start and end instead of left and right. The older name wins
    // when both are present.
    if (v.empty() && std::string_view(atributo) == "left") v = AtributoL(HijoL(sectPr, elemento), "start");
    if (v.empty() && std::string_view(atributo) == "right") v = AtributoL(HijoL(sectPr, elemento), "end");
    return v.empty() ? PorOmision(elemento, atributo) : std::atof(v.c_str());
}
}  // namespace

double PageSetup::Medida(const char* elemento, const char* atributo) const {
    // Twenty twips make a point, and dividing by a double keeps the fraction: 1134 twips give 56.7
    // points.
    return Comun<double>(secciones_, wdUndefined, wdUndefined,
                         [&](pugi::xml_node s) { return Twips(s, elemento, atributo) / 20.0; });
}

double PageSetup::TopMargin() const { return Medida("pgMar", "top"); }
double PageSetup::BottomMargin() const { return Medida("pgMar", "bottom"); }
double PageSetup::LeftMargin() const { return Medida("pgMar", "left"); }
double PageSetup::RightMargin() const { return Medida("pgMar", "right"); }
double PageSetup::HeaderDistance() const { return Medida("pgMar", "header"); }
double PageSetup::FooterDistance() const { return Medida("pgMar", "footer"); }
double PageSetup::Gutter() const { return Medida("pgMar", "gutter"); }
double PageSetup::PageWidth() const { return Medida("pgSz", "w"); }
double PageSetup::PageHeight() const { return Medida("pgSz", "h"); }

// The orientation the page size states; a size written without it is
// landscape when wider than high.
long PageSetup::Orientation() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [](pugi::xml_node s) {
        auto o = AtributoL(HijoL(s, "pgSz"), "orient");
        // A stated orientation wins over the shape of the page. Without one, a square page counts
        // as portrait, since the width must exceed the height.
        if (!o.empty()) return o == "landscape" ? wdOrientLandscape : wdOrientPortrait;
        return Twips(s, "pgSz", "w") > Twips(s, "pgSz", "h") ? wdOrientLandscape : wdOrientPortrait;
    });
}

long PageSetup::PaperSize() const {
    // A section that gives no size takes the defaults of Twips, 12240 by 15840, and so reads as
    // Letter.
    return Comun<long>(secciones_, wdUndefined, wdUndefined,
                       [](pugi::xml_node s) { return TamanoDePapel(Twips(s, "pgSz", "w"), Twips(s, "pgSz", "h")); });
}

long PageSetup::SectionStart() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [](pugi::xml_node s) {
        auto t = AtributoL(HijoL(s, "type"), "val");
        if (t == "continuous") return wdSectionContinuous;
        if (t == "nextColumn") return wdSectionNewColumn;
        if (t == "evenPage") return wdSectionEvenPage;
        if (t == "oddPage") return wdSectionOddPage;
        // A missing or unknown type means that the section starts on a new page.
        return wdSectionNewPage;
    });
}

long PageSetup::DifferentFirstPageHeaderFooter() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [](pugi::xml_node s) { return Logico(Activo(s, "titlePg")); });
}

// A setting of the whole document, so there is nothing to merge and the mixed value cannot occur.
long PageSetup::MirrorMargins() const { return Logico(Activo(ConfiguracionDe(*doc_), "mirrorMargins")); }

long PageSetup::OddAndEvenPagesHeaderFooter() const {
    return Logico(Activo(ConfiguracionDe(*doc_), "evenAndOddHeaders"));
}

TextColumns PageSetup::TextColumns() const {
    // When the sections differ, the 9999999 becomes the Count() of the returned object.
    return texto::TextColumns(Comun<long>(secciones_, wdUndefined, wdUndefined, [](pugi::xml_node s) {
        auto cols = HijoL(s, "cols");
        auto n = AtributoL(cols, "num");
        long num = n.empty() ? 1 : std::atol(n.c_str());
        // Columns listed one by one count as listed.
        long listadas = static_cast<long>(xml::HijosL(cols, "col").size());
        // With num 3, equalWidth 0 and two col elements the count is 2. The limit below turns a
        // num of 0 into one column.
        if (AtributoL(cols, "equalWidth") == "0" && listadas > 0) num = listadas;
        return std::max(1L, num);
    }));
}

// ---------------------------------------------------------------- WordBasic
WordBasic Application::WordBasic() { return texto::WordBasic(*this); }

void WordBasic::ViewFooterOnly() {
    // The reference matters: the change must reach the window's own view. No selection moves here;
    // the next call to Selection::Donde() notices the new SeekView and opens the footer's story.
    auto& v = app_->ActiveWindow().View;
    v.Type = wdPrintView;
    v.SeekView = wdSeekCurrentPageFooter;
}

}  // namespace tervoxa::texto
