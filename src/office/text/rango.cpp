/*
 * Gives ranges of a story and the characters, words and paragraphs cut from them. A Range holds
 * offsets and a story node, null for the main story, and looks the story up when it needs text or
 * length. Characters and Words store offset pairs and Paragraphs stores indices, all worked out at
 * construction, so they do not follow later edits.
 */
#include <algorithm>

#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/text/palabras.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

namespace {
[[noreturn]] void NoExiste() { Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe."); }
}  // namespace

// ---------------------------------------------------------------- Range
Range::Range(Document& doc, long inicio, long fin, pugi::xml_node historia)
    : doc_(&doc), inicio_(0), fin_(0), historia_(historia) {
    // SetRange asks the story for its length, so doc_ and historia_ must be set before this call.
    SetRange(inicio, fin);
}

const Historia& Range::Story() const { return historia_ ? doc_->HistoriaDe(historia_) : doc_->Principal(); }

void Range::SetRange(long inicio, long fin) {
    long largo = Story().Largo();
    inicio_ = std::clamp(inicio, 0L, largo);
    // Uses the start already clamped as lower bound, so the end never falls before it. In a story
    // of 10, (8, 3) gives 8-8 and (-2, 50) gives 0-10.
    fin_ = std::clamp(fin, inicio_, largo);
}

std::string Range::Text() const {
    const auto& t = Story().Texto();
    long largo = static_cast<long>(t.size());
    // The story may have become shorter since the range was set, and substr throws when its start
    // lies past the end.
    long a = std::min(inicio_, largo), b = std::min(fin_, largo);
    return DesdeUtf32(std::u32string_view(t).substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

Characters Range::Characters() const { return texto::Characters(*this); }

Variant Range::Information(long tipo) const {
    auto& m = doc_->Maqueta();
    if (tipo == wdNumberOfPagesInDocument) return Variant(m.Paginas());
    if (tipo == wdActiveEndAdjustedPageNumber || tipo == wdActiveEndPageNumber) {
        // A text box's story lies on the page of the paragraph its drawing is anchored in.
        if (historia_ && xml::Local(historia_) == "txbxContent") return Variant(doc_->PaginaDelAncla(historia_));
        // The end is exclusive, so 10-20 asks for the page of position 19; asking for 20 could
        // give the next page. An empty range asks for its own position.
        return Variant(m.PaginaDe(fin_ > inicio_ ? fin_ - 1 : inicio_));
    }
    Falla(errt::PropiedadNoAdmitida, "El modelo no da la información número " + std::to_string(tipo) + ".");
}
Words Range::Words() const { return texto::Words(*this); }
Paragraphs Range::Paragraphs() const { return texto::Paragraphs(*this); }

// ---------------------------------------------------------------- collections
Range ColeccionDeRangos::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    auto [a, b] = tramos_[static_cast<std::size_t>(i - 1)];
    // The piece keeps the story node; without it the offsets would be read in the main story.
    return Range(*doc_, a, b, historia_);
}

namespace {
std::vector<std::pair<long, long>> UnoPorCaracter(const Range& r) {
    std::vector<std::pair<long, long>> t;
    for (long i = r.Start(); i < r.End(); ++i) t.emplace_back(i, i + 1);
    return t;
}

std::vector<std::pair<long, long>> PalabrasDe(const Range& r) {
    const auto& texto = r.Story().Texto();
    std::vector<std::pair<long, long>> t;
    // Divides the whole story, however small the range, then cuts the units to it. For "Hola
    // mundo" the units are 0-5 and 5-10, and the range 2-7 gives 2-5 and 5-7.
    for (auto [a, b] : DividirEnPalabras(texto)) {
        if (b <= r.Start() || a >= r.End()) continue;
        t.emplace_back(std::max(a, r.Start()), std::min(b, r.End()));
    }
    return t;
}
}  // namespace

Characters::Characters(const Range& r) : ColeccionDeRangos(r.Parent(), UnoPorCaracter(r), r.StoryXml()) {}

Words::Words(const Range& r) : ColeccionDeRangos(r.Parent(), PalabrasDe(r), r.StoryXml()) {}

const Historia& Paragraph::Story() const { return historia_ ? doc_->HistoriaDe(historia_) : doc_->Principal(); }

Range Paragraph::Range() const {
    // The index is not checked, so it must still name a paragraph of the story.
    const auto& p = Story().Parrafos()[indice_];
    return texto::Range(*doc_, p.inicio, p.fin, historia_);
}

pugi::xml_node Paragraph::Xml() const { return Story().Parrafos()[indice_].nodo; }

Paragraphs::Paragraphs(const Range& r) : doc_(&r.Parent()), historia_(r.StoryXml()) {
    const auto& ps = r.Story().Parrafos();
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const auto& p = ps[i];
        // With paragraphs 0-5 and 5-9, the empty range at 5 takes the second and 3-5 takes the
        // first. The max lends a paragraph without characters a width of one, so an empty range at
        // its start can find it.
        bool toca = r.Start() == r.End() ? (p.inicio <= r.Start() && r.Start() < std::max(p.fin, p.inicio + 1))
                                         : (p.inicio < r.End() && p.fin > r.Start());
        if (toca) indices_.push_back(i);
    }
}

Paragraph Paragraphs::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return Paragraph(*doc_, indices_[static_cast<std::size_t>(i - 1)], historia_);
}

// ---------------------------------------------------------------- Document
Range Document::Content() { return texto::Range(*this, 0, Principal().Largo()); }
Range Document::Range() { return Content(); }
Range Document::Range(long inicio, long fin) {
    // Negative offsets are refused, while too large or reversed ones are clamped: with a length of
    // 10, (4, 99) gives 4-10.
    if (inicio < 0 || fin < 0) Falla(err::LlamadaNoValida, "El valor está fuera del intervalo.");
    return texto::Range(*this, inicio, fin);
}

}  // namespace tervoxa::texto
