/*
 * Reads and moves the selection and carries out find and replace. The positions live in the
 * Document: one pair for the main text and a separate record for an open header or footer, and
 * Donde() picks between them by the window's SeekView. Start, End, SetRange and StoryXml go
 * through Donde(), so the other methods work on whichever story is showing. The movement methods
 * work out a target from layout lines, pages, words or characters and store it with SetRange,
 * which keeps it inside the story. Find searches the main story's text, but replaces inside the
 * XML elements of each paragraph.
 */
#include "office/text/seleccion.hpp"

#include <algorithm>

#include "office/text/falla.hpp"
#include "office/text/palabras.hpp"
#include "office/text/secciones.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::Local;

Selection Application::Selection() { return texto::Selection(ActiveDocument()); }

// The pair is stored as it is; Start() and End() limit it to the story when they read it.
void Range::Select() const { doc_->Seleccion() = {inicio_, fin_}; }

// ---------------------------------------------------------------- Selection
namespace {
bool VistaDeEncabezadoOPie(long vista) {
    // The interval relies on the six named header and footer views being numbered 1 to 6 in a row.
    // The footnote and endnote views, 7 and 8, fall outside and use the main-text selection.
    return (vista >= wdSeekPrimaryHeader && vista <= wdSeekEvenPagesFooter) || vista == wdSeekCurrentPageHeader ||
           vista == wdSeekCurrentPageFooter;
}
}  // namespace

// While the view shows a header or footer the selection stands in its
// story, from its start when the view opened it; back in the main text it
// stands where it stood before.
std::pair<long, long>& Selection::Donde() const {
    // The result is a reference into the document, so assigning to it moves the selection. The
    // main-text pair is left alone while a header or footer is open, which is how it can be found
    // again afterwards.
    auto& fuera = doc_->SeleccionEnEncabezado();
    const long vista = doc_->Parent().ActiveWindow().View.SeekView;
    if (!VistaDeEncabezadoOPie(vista)) {
        // Forgetting the view makes the next opening of the same header count as new and start at
        // position 0.
        fuera.vista = wdSeekMainDocument;
        return doc_->Seleccion();
    }
    if (fuera.vista != vista) {
        // Runs when the view changes, not at every call; until then the record keeps the same
        // story and position. HeaderFooter() finds its section from the main-text selection.
        fuera.historia = HeaderFooter().Range().StoryXml();
        fuera.rango = {0, 0};
        fuera.vista = vista;
    }
    return fuera.rango;
}

pugi::xml_node Selection::StoryXml() const {
    // Called for its effect: it brings the header and footer record up to date with the view
    // before the next line reads it.
    Donde();
    return doc_->SeleccionEnEncabezado().vista == wdSeekMainDocument ? pugi::xml_node() : doc_->SeleccionEnEncabezado().historia;
}

const Historia& Selection::Story() const { return doc_->HistoriaDe(StoryXml()); }

texto::Range Selection::Tramo(long inicio, long fin) const { return texto::Range(*doc_, inicio, fin, StoryXml()); }

long Selection::Largo() const { return Story().Largo(); }
// The stored position may lie past the story's end. It is limited on reading, and the stored value
// stays unchanged.
long Selection::Start() const { return std::min(Donde().first, Largo()); }
long Selection::End() const { return std::min(Donde().second, Largo()); }

void Selection::SetRange(long inicio, long fin) {
    inicio = std::clamp(inicio, 0L, Largo());
    // The end is limited after the start and cannot fall before it. In a story of 40 characters,
    // (30, 10) becomes (30, 30) and (50, 60) becomes (40, 40). Reversed ends are not swapped, so a
    // caller that may move backwards must order them first.
    Donde() = {inicio, std::clamp(fin, inicio, Largo())};
}

Range Selection::Range() const { return Tramo(Start(), End()); }

// A collapsed selection reads as the character at its place.
std::string Selection::Text() const {
    if (Start() == End()) return Tramo(Start(), Start() + 1).Text();
    return Range().Text();
}

Characters Selection::Characters() const {
    // At the very end of the story both limits coincide and the piece is empty.
    if (Start() == End()) return Tramo(Start(), std::min(Start() + 1, Largo())).Characters();
    return Range().Characters();
}

Words Selection::Words() const {
    if (Start() == End()) return Tramo(Start(), std::min(Start() + 1, Largo())).Words();
    return Range().Words();
}

Font Selection::Font() const { return Range().Font(); }
ParagraphFormat Selection::ParagraphFormat() const { return Range().ParagraphFormat(); }

void Selection::GoTo(long que, long cual, long cuantos, std::string_view nombre) {
    if (que == wdGoToBookmark) {
        auto b = doc_->Bookmarks().Item(nombre);
        SetRange(b.Start(), b.End());
        return;
    }
    if (que == wdGoToField) {
        const auto& campos = doc_->Principal().Campos();
        // Going to the first field starts from -1 so that one at position 0 counts. Otherwise a
        // field at the selection's own start is passed over, which lets repeated calls advance.
        long desde = cual == wdGoToFirst ? -1 : Start();
        long vistos = 0;
        for (const auto& c : campos) {
            if (c.inicio <= desde) continue;
            // A count below one is taken as one. With fields at 5, 12 and 30, the selection at 5
            // and a count of 2, the target is 30.
            if (++vistos < std::max(1L, cuantos)) continue;
            SetRange(c.inicio, c.inicio);
            return;
        }
        return;  // no field further on: the selection stays
    }
    if (que == wdGoToLine || que == wdGoToPage) {
        auto& m = doc_->Maqueta();
        bool lineas = que == wdGoToLine;
        long ultimo = lineas ? m.Lineas() : m.Paginas();
        // Unless the direction is last, next or previous, the count is itself the number of the
        // line or page to go to.
        long n = std::max(1L, cuantos);
        if (cual == wdGoToLast) n = ultimo;
        else if (cual == wdGoToNext || cual == wdGoToPrevious) {
            long actual = 1;
            if (lineas) {
                // The layout gives the span of the line here but not its number, so lines are
                // counted until one starts at the same place.
                long inicio = m.LineaDe(Start()).first;
                while (actual < ultimo && m.Linea(actual).first < inicio) ++actual;
            } else {
                actual = m.PaginaDe(Start());
            }
            // A negative count is taken as zero and does not turn the direction round.
            n = cual == wdGoToNext ? actual + std::max(0L, cuantos) : actual - std::max(0L, cuantos);
        }
        // Going too far stops at the edge: three pages on from page 11 of 12 gives 14, which
        // becomes 12.
        n = std::clamp(n, 1L, ultimo);
        long pos = lineas ? m.Linea(n).first : m.InicioDePagina(n);
        SetRange(pos, pos);
        return;
    }
    Falla(errt::AccionNoAdmitida, "El modelo no sabe ir a ese elemento (" + std::to_string(que) + ").");
}

// Extending keeps the anchor (the end that does not move); otherwise the
// selection collapses where the move ended.
void Selection::Extiende(long ancla, long pos, long extender) {
    // The moving end may have crossed the anchor, and SetRange needs its ends in order: anchor 20
    // and position 12 give [12, 20).
    if (extender == wdExtend) SetRange(std::min(ancla, pos), std::max(ancla, pos));
    else SetRange(pos, pos);
}

long Selection::MueveLineas(long cuantos, long extender) {
    auto& m = doc_->Maqueta();
    long inicio = Start(), fin = End();
    // The end that moves: the selection's end when extending, else the end it
    // collapses towards.
    long desde = extender == wdExtend || cuantos > 0 ? fin : inicio;
    auto [a, b] = m.LineaDe(desde);
    // The column is a number of characters from the line's start, not a distance on the page. It
    // is measured again at each call, so stopping on a short line shortens it for the next move.
    long ancho = desde - a;
    long n = 1;
    while (n < m.Lineas() && m.Linea(n).first < a) ++n;
    long destino = std::clamp(n + cuantos, 1L, m.Lineas());
    // With column 30 and a line reached of [100, 120), the position is 119 rather than 130. An
    // empty line gives its own start.
    auto [c, d] = m.Linea(destino);
    // Within the line reached, before its last character (its mark or the space it breaks at).
    long pos = std::min(c + ancho, std::max(c, d - 1));
    Extiende(inicio, pos, extender);
    return std::abs(destino - n);
}

long Selection::MoveDown(long unidad, long cuantos, long extender) {
    if (unidad != wdLine) Falla(errt::AccionNoAdmitida, "El modelo solo baja por líneas.");
    return MueveLineas(cuantos, extender);
}

Fields Selection::Fields() const { return texto::Fields(Range(), true); }

long Selection::MoveUp(long unidad, long cuantos, long extender) {
    if (unidad != wdLine) Falla(errt::AccionNoAdmitida, "El modelo solo sube por líneas.");
    // The same movement with the sign turned, so a negative count here goes down.
    return MueveLineas(-cuantos, extender);
}

namespace {
// The start of the word unit after `pos` (the story's end past the last).
long SiguientePalabra(const std::u32string& t, long pos) {
    for (auto [a, b] : DividirEnPalabras(t)) {
        // Strictly after, so that a position at a word's start moves on. With units starting at 0,
        // 5 and 9, position 5 gives 9.
        if (a > pos) return a;
    }
    return static_cast<long>(t.size());
}
// The start of the word unit before `pos`.
long PalabraAnterior(const std::u32string& t, long pos) {
    long previa = 0;
    for (auto [a, b] : DividirEnPalabras(t)) {
        // Units starting at the position itself do not count. With starts at 0, 5 and 9, position
        // 7 gives 5, position 5 gives 0, and 0 stays where it is.
        if (a >= pos) break;
        previa = a;
    }
    return previa;
}
}  // namespace

long Selection::MoveRight(long unidad, long cuantos, long extender) {
    const auto& t = Story().Texto();
    long inicio = Start(), fin = End();
    long pos = fin;
    long n = cuantos;
    // With [4, 9) selected, one character to the right ends at 9 and two end at 10.
    if (extender != wdExtend && inicio != fin && n > 0) --n;  // collapsing to the end is the first move
    // A unit other than wdWord moves by characters.
    for (long i = 0; i < n; ++i) pos = unidad == wdWord ? SiguientePalabra(t, pos) : std::min(pos + 1, Largo());
    if (extender == wdExtend) SetRange(inicio, pos);
    else SetRange(pos, pos);
    return cuantos;
}

long Selection::MoveLeft(long unidad, long cuantos, long extender) {
    const auto& t = Story().Texto();
    long inicio = Start(), fin = End();
    // When extending, the selection's end moves and its start is the anchor; otherwise the move
    // sets out from the start.
    long pos = extender == wdExtend ? fin : inicio;
    long n = cuantos;
    if (extender != wdExtend && inicio != fin && n > 0) --n;  // collapsing to the start is the first move
    for (long i = 0; i < n; ++i) pos = unidad == wdWord ? PalabraAnterior(t, pos) : std::max(pos - 1, 0L);
    // The end can pass the start on its way left: [10, 12) extended by five characters puts it at
    // 7 and gives [7, 10).
    if (extender == wdExtend) SetRange(std::min(inicio, pos), std::max(inicio, pos));
    else SetRange(pos, pos);
    return cuantos;
}

void Selection::HomeKey(long unidad, long extender) {
    if (unidad == wdLine) {
        long a = doc_->Maqueta().LineaDe(Start()).first;
        if (extender == wdExtend) SetRange(a, End());
        else SetRange(a, a);
        return;
    }
    if (unidad != wdStory) Falla(errt::AccionNoAdmitida, "El modelo solo va al principio del documento.");
    // Extending keeps the present end and stretches the selection back to the story's start.
    SetRange(0, extender == wdExtend ? End() : 0);
}

// The end of the story is before its last paragraph mark.
void Selection::EndKey(long unidad, long extender) {
    if (unidad == wdLine) {
        // The end is exclusive, so the last character selected is the one before it. With lines
        // [0, 20) and [20, 40) and the selection [5, 20), asking at 19 stays on the first line,
        // where 20 would ask about the next.
        long desde = End() > Start() ? End() - 1 : End();
        long b = doc_->Maqueta().LineaDe(desde).second;
        // A line that ends its paragraph (or cell) ends before the mark.
        const auto& t = doc_->Principal().Texto();
        // Codes 13, 7 and 12 are the marks that close a paragraph, a cell or a section. The loop
        // steps back over several in a row, and the length test keeps the index within the story.
        while (b > 0 && b <= Largo() && (t[static_cast<std::size_t>(b - 1)] == 13 || t[static_cast<std::size_t>(b - 1)] == 7 ||
                                         t[static_cast<std::size_t>(b - 1)] == 12))
            --b;
        // On a line that holds nothing but its mark, the loop runs on into marks of earlier lines.
        // For a line [20, 21) after another mark at 19 it reaches 19 or less, and this brings it
        // back to 20.
        b = std::max(b, doc_->Maqueta().LineaDe(desde).first);
        SetRange(extender == wdExtend ? Start() : b, b);
        return;
    }
    if (unidad != wdStory) Falla(errt::AccionNoAdmitida, "El modelo solo va al final del documento.");
    // An empty story gives 0 instead of -1.
    long fin = std::max(0L, Largo() - 1);
    SetRange(extender == wdExtend ? Start() : fin, fin);
}

// Unlike EndKey, this takes in the story's last paragraph mark.
void Selection::WholeStory() { SetRange(0, Largo()); }

// ---------------------------------------------------------------- Find
namespace {
// One paragraph's text as its w:t elements hold it: each character with the
// element and the byte offset it comes from.
struct TextoDeParrafo {
    // Both members grow together, one entry for each character, so origen[i] tells where texto[i]
    // came from. Reemplazar depends on that.
    std::u32string texto;
    // The index counts UTF-32 characters, not bytes, and Reemplazar uses it to cut the decoded
    // string.
    std::vector<std::pair<pugi::xml_node, std::size_t>> origen;  // element, index of the character in it
};

// Walks in document order through runs and the wrappers listed below. Other elements are not
// entered, so tab stops in the paragraph's properties are not mistaken for tab characters.
void Recoger(pugi::xml_node n, TextoDeParrafo& t) {
    for (auto c : n.children()) {
        auto l = Local(c);
        if (l == "t") {
            auto s = AUtf32(c.text().get());
            for (std::size_t i = 0; i < s.size(); ++i) {
                t.texto.push_back(s[i]);
                t.origen.emplace_back(c, i);
            }
        } else if (l == "tab") {
            t.texto.push_back(U'\t');
            // A tab takes up one character but has no text element behind it, hence the null node.
            t.origen.emplace_back(pugi::xml_node(), 0);
        } else if (l == "r" || l == "hyperlink" || l == "ins" || l == "smartTag" || l == "customXml" || l == "sdt" ||
                   l == "sdtContent" || l == "fldSimple") {
            Recoger(c, t);
        }
    }
}

// Decides what counts as part of a word for the whole-word test: ASCII digits and letters and
// everything from 0xC0 up, such as ñ at 0xF1.
bool EsLetra(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0xC0; }

// Replaces the characters [a, b) of the paragraph: the replacement goes
// into the first element, the rest of the match leaves the others.
void Reemplazar(TextoDeParrafo& t, std::size_t a, std::size_t b, const std::u32string& por) {
    std::vector<pugi::xml_node> elementos;
    for (std::size_t i = a; i < b; ++i) {
        auto e = t.origen[i].first;
        // A match can be spread over several runs; each element is listed once, in the order of
        // the text.
        if (e && std::find(elementos.begin(), elementos.end(), e) == elementos.end()) elementos.push_back(e);
    }
    for (std::size_t k = 0; k < elementos.size(); ++k) {
        auto e = elementos[k];
        auto s = AUtf32(e.text().get());
        // Finds the part of the match that lies in this element. With "Ho" and "la mundo",
        // replacing "ola" by "i" cuts [1, 2) from the first and [0, 2) from the second, leaving
        // "Hi" and " mundo". The new text thus takes the formatting of the run where the match
        // began.
        std::size_t desde = s.size(), hasta = 0;
        for (std::size_t i = a; i < b; ++i) {
            if (t.origen[i].first != e) continue;
            desde = std::min(desde, t.origen[i].second);
            hasta = std::max(hasta, t.origen[i].second + 1);
        }
        s = s.substr(0, desde) + (k == 0 ? por : std::u32string()) + s.substr(hasta);
        e.text().set(DesdeUtf32(s).c_str());
        // Without this attribute a reader may drop spaces that the cut leaves at the element's
        // edge, such as the one before "mundo".
        if (!e.attribute("xml:space")) e.append_attribute("xml:space") = "preserve";
    }
}
}  // namespace

bool Find::Execute(long reemplazo) {
    // An empty string would be found at every position, so it counts as not found.
    if (Text.empty()) return false;
    // Without MatchCase both sides are put in upper case. Positions found there are used on the
    // original text, which relies on UCase keeping one character for one.
    auto buscado = AUtf32(MatchCase ? Text : UCase(Text));
    auto por = AUtf32(Replacement.Text);
    if (reemplazo == wdReplaceNone) {
        auto t = doc_->Principal().Texto();
        if (!MatchCase) t = AUtf32(UCase(DesdeUtf32(t)));
        auto sel = texto::Selection(*doc_);
        // Starting at the selection's end lets repeated calls go from match to match. With matches
        // at 4 and 20 and the second one selected, wrapping returns to 4.
        auto p = t.find(buscado, static_cast<std::size_t>(sel.End()));
        if (p == std::u32string::npos && Wrap == wdFindContinue) p = t.find(buscado);
        if (p == std::u32string::npos) return false;
        sel.SetRange(static_cast<long>(p), static_cast<long>(p + buscado.size()));
        return true;
    }
    bool hallado = false;
    std::vector<pugi::xml_node> parrafos;
    struct Recolector : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* ps;
        // Collects paragraphs at any depth, those in table cells included, and returns true to
        // keep the walk going. They are gathered before the first edit, so the tree does not
        // change under the walker.
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && Local(n) == "p") ps->push_back(n);
            return true;
        }
    } recolector;
    recolector.ps = &parrafos;
    doc_->Cuerpo().traverse(recolector);
    for (auto p : parrafos) {
        TextoDeParrafo t;
        Recoger(p, t);
        std::size_t desde = 0;
        while (true) {
            auto texto = MatchCase ? t.texto : AUtf32(UCase(DesdeUtf32(t.texto)));
            auto i = texto.find(buscado, desde);
            if (i == std::u32string::npos) break;
            std::size_t j = i + buscado.size();
            if (MatchWholeWord && ((i > 0 && EsLetra(texto[i - 1])) || (j < texto.size() && EsLetra(texto[j])))) {
                // A rejected match moves the search on by one character. Looking for the whole
                // word "casa" in "casas casa", the match at 0 is followed by a letter, and the
                // next search finds the one at 6.
                desde = i + 1;
                continue;
            }
            Reemplazar(t, i, j, por);
            hallado = true;
            if (reemplazo == wdReplaceOne) break;
            // The replacement changed the elements' text, so the recorded characters and offsets
            // no longer fit and are gathered again.
            t = {};
            Recoger(p, t);
            // Goes on after the inserted text, so replacing "a" by "aa" does not find its own
            // result again.
            desde = i + por.size();
        }
        // The break above leaves the loop over one paragraph; this one ends the walk over the
        // others.
        if (hallado && reemplazo == wdReplaceOne) break;
    }
    if (hallado) doc_->MarcarCambiado();
    return hallado;
}

}  // namespace tervoxa::texto
