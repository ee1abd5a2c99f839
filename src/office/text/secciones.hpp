#pragma once
// Sections of the main story with their page set-up, headers and footers.
//
// A section ends at a paragraph whose properties carry a <w:sectPr> (its
// mark reads 12), the last one at the body's own <w:sectPr>. PageSetup
// reads the sections a range or the selection meets: a value they do not
// share reads 9999999. Lengths are points, from twips in double.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Orientation (WdOrientation).
inline constexpr long wdOrientPortrait = 0, wdOrientLandscape = 1;
// PaperSize (WdPaperSize), the named sizes.
inline constexpr long wdPaper11x17 = 1, wdPaperLetter = 2, wdPaperLegal = 4, wdPaperExecutive = 5, wdPaperA3 = 6,
                      wdPaperA4 = 7, wdPaperA5 = 9, wdPaperB4 = 10, wdPaperB5 = 11, wdPaperCustom = 41;
// SectionStart (WdSectionStart).
inline constexpr long wdSectionContinuous = 0, wdSectionNewColumn = 1, wdSectionNewPage = 2, wdSectionEvenPage = 3,
                      wdSectionOddPage = 4;
// HeadersFooters items (WdHeaderFooterIndex).
inline constexpr long wdHeaderFooterPrimary = 1, wdHeaderFooterFirstPage = 2, wdHeaderFooterEvenPages = 3;
// PageNumbers.NumberStyle (WdPageNumberStyle), the codes the files spell.
inline constexpr long wdPageNumberStyleArabic = 0, wdPageNumberStyleUppercaseRoman = 1,
                      wdPageNumberStyleLowercaseRoman = 2, wdPageNumberStyleUppercaseLetter = 3,
                      wdPageNumberStyleLowercaseLetter = 4, wdPageNumberStyleNumberInDash = 57;
// SeekView (WdSeekView) beside wdSeekMainDocument.
inline constexpr long wdSeekPrimaryHeader = 1, wdSeekFirstPageHeader = 2, wdSeekEvenPagesHeader = 3,
                      wdSeekPrimaryFooter = 4, wdSeekFirstPageFooter = 5, wdSeekEvenPagesFooter = 6,
                      wdSeekFootnotes = 7, wdSeekEndnotes = 8, wdSeekCurrentPageHeader = 9,
                      wdSeekCurrentPageFooter = 10;
// "This method or property is not available": a header's member asked of
// the selection outside the header and footer views.
inline constexpr long kNoDisponible = 4605;

// The root of the document's settings part, null when it has none.
pugi::xml_node ConfiguracionDe(Document& doc);
// The page size's name as a WdPaperSize (either orientation), wdPaperCustom
// for a size without one. Twips.
long TamanoDePapel(double anchoTwips, double altoTwips);
// A page-number format (w:pgNumType/@w:fmt, w:numFmt) as a WdPageNumberStyle.
long EstiloDeNumeroDePagina(std::string_view formato);

struct SeccionDeHistoria {
    pugi::xml_node sectPr;
    long inicio = 0, fin = 0;
};
// The sections of the main story, in order (at least one).
std::vector<SeccionDeHistoria> SeccionesDe(Document& doc);

class PageNumbers {
public:
    explicit PageNumbers(std::vector<pugi::xml_node> secciones) : secciones_(std::move(secciones)) {}
    long NumberStyle() const;      // 9999999 when the sections differ
    long StartingNumber() const;   // 0 when numbering goes on from the previous section
    bool RestartNumberingAtSection() const;

private:
    std::vector<pugi::xml_node> secciones_;
};

class HeaderFooter {
public:
    HeaderFooter(Document& doc, std::vector<SeccionDeHistoria> secciones, std::size_t indice, long tipo, bool esEncabezado)
        : doc_(&doc), secciones_(std::move(secciones)), indice_(indice), tipo_(tipo), encabezado_(esEncabezado) {}
    // Its story: the part the section refers to for this kind, or the one
    // an earlier section's reference gives it; an empty story when none.
    texto::Range Range() const;
    bool Exists() const;  // primary always; first page with titlePg; even pages with even and odd headers
    bool LinkToPrevious() const;  // it has no reference of its own and follows an earlier section
    bool IsHeader() const { return encabezado_; }
    long Index() const { return tipo_; }
    texto::PageNumbers PageNumbers() const { return texto::PageNumbers({secciones_[indice_].sectPr}); }
    // The story's root (<w:hdr>, <w:ftr>), null when there is none, and its part.
    pugi::xml_node Xml() const;
    std::string Parte() const;

private:
    Document* doc_;
    std::vector<SeccionDeHistoria> secciones_;
    std::size_t indice_;
    long tipo_;
    bool encabezado_;
};

class HeadersFooters {
public:
    HeadersFooters(Document& doc, std::vector<SeccionDeHistoria> secciones, std::size_t indice, bool encabezados)
        : doc_(&doc), secciones_(std::move(secciones)), indice_(indice), encabezados_(encabezados) {}
    long Count() const { return 3; }
    HeaderFooter Item(long tipo) const;  // wdHeaderFooterPrimary .. wdHeaderFooterEvenPages
    HeaderFooter operator()(long tipo) const { return Item(tipo); }

private:
    Document* doc_;
    std::vector<SeccionDeHistoria> secciones_;
    std::size_t indice_;
    bool encabezados_;
};

class TextColumns {
public:
    explicit TextColumns(long n) : n_(n) {}
    long Count() const { return n_; }

private:
    long n_;
};

class PageSetup {
public:
    PageSetup(Document& doc, std::vector<pugi::xml_node> secciones) : doc_(&doc), secciones_(std::move(secciones)) {}
    double TopMargin() const;
    double BottomMargin() const;
    double LeftMargin() const;
    double RightMargin() const;
    double HeaderDistance() const;
    double FooterDistance() const;
    double Gutter() const;
    double PageWidth() const;
    double PageHeight() const;
    long Orientation() const;
    long PaperSize() const;
    long SectionStart() const;
    // Tri-states: −1 true, 0 false, 9999999 when the sections differ.
    long DifferentFirstPageHeaderFooter() const;
    long MirrorMargins() const;               // the document's setting
    long OddAndEvenPagesHeaderFooter() const;  // likewise
    texto::TextColumns TextColumns() const;

private:
    double Medida(const char* elemento, const char* atributo) const;
    Document* doc_;
    std::vector<pugi::xml_node> secciones_;
};

class Section {
public:
    Section(Document& doc, std::vector<SeccionDeHistoria> secciones, std::size_t indice)
        : doc_(&doc), secciones_(std::move(secciones)), indice_(indice) {}
    texto::Range Range() const;
    long Index() const { return static_cast<long>(indice_) + 1; }
    texto::PageSetup PageSetup() const { return texto::PageSetup(*doc_, {secciones_[indice_].sectPr}); }
    HeadersFooters Headers() const { return HeadersFooters(*doc_, secciones_, indice_, true); }
    HeadersFooters Footers() const { return HeadersFooters(*doc_, secciones_, indice_, false); }
    pugi::xml_node Xml() const { return secciones_[indice_].sectPr; }

private:
    Document* doc_;
    std::vector<SeccionDeHistoria> secciones_;
    std::size_t indice_;
};

class Sections {
public:
    // The sections of the document, or those that [inicio, fin) meets.
    explicit Sections(Document& doc);
    Sections(Document& doc, long inicio, long fin);
    long Count() const { return static_cast<long>(indices_.size()); }
    Section Item(long indice) const;  // 1-based; 5941 outside
    Section operator()(long indice) const { return Item(indice); }
    Section First() const { return Item(1); }
    Section Last() const { return Item(Count()); }
    texto::PageSetup PageSetup() const;

private:
    Document* doc_;
    std::vector<SeccionDeHistoria> todas_;
    std::vector<std::size_t> indices_;
};

// The word processor's old command set, as far as the items use it.
class WordBasic {
public:
    explicit WordBasic(Application& app) : app_(&app) {}
    // Opens the footer of the current page: print layout, SeekView 10.
    void ViewFooterOnly();

private:
    Application* app_;
};

}  // namespace tervoxa::texto
