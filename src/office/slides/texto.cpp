// Text of a shape: its characters with 13 between paragraphs and 11 for a
// line break, and its format resolved through the inheritance chain (the
// run, the list styles of the shape and its placeholders, the master's
// text styles, the shape's font reference, the presentation's default
// text style, the theme).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

// Tramo covers runs and fields alike. Code that must edit text also checks for the name "r", since
// a field is formatted but not split.
enum class ClaseDePieza { Tramo, Salto, FinDeParrafo };

// One piece of a shape's text: a run or field, a line break, or the end of
// a paragraph that another follows.
struct PiezaDeTexto {
    pugi::xml_node nodo;     // <a:r>, <a:fld>, <a:br>, or the paragraph for its end
    pugi::xml_node parrafo;  // <a:p>
    // Position among the body's paragraphs, from 0. It matches the order of ParrafosDe, which
    // TramosDeParrafos relies on.
    std::size_t indiceDeParrafo;
    // Counted in characters from the start of the whole text, from 0. Pieces follow each other
    // without gaps, so each starts where the one before ends.
    long inicio;
    std::string texto;  // UTF-8
    ClaseDePieza clase;
    long largo;         // in characters
    // Null when the run has none; its format then comes entirely from the chain.
    pugi::xml_node rPr;  // of a run or field
    int nivel = 0;       // of its paragraph
    // One past the last character, so the end of a piece is the start of the next.
    long Fin() const { return inicio + largo; }
};

// A struct of its own and not an alias, so a header can declare the name without knowing
// PiezaDeTexto.
struct PiezasDeTexto : std::vector<PiezaDeTexto> {};

namespace {

// ---------------------------------------------------------------- characters
std::u32string A32(std::string_view s) {
    // Decodes UTF-8 to code points, the unit that ranges and positions count in.
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. A byte that
        // fits no pattern is taken as one character, so the loop still advances.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // Stops at the end of the string, so a sequence cut short is not read past its last byte.
        // For C3 89 the steps give 3, then (3 << 6) | 9 = 0xC9, which is É.
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            v = (v << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        r.push_back(v);
        i += static_cast<std::size_t>(n);
    }
    return r;
}

// The inverse of A32: up to 0x7F takes one byte, up to 0x7FF two, up to 0xFFFF three and the rest
// four. The bullet 0x2022 becomes E2 80 A2.
std::string A8(std::u32string_view s) {
    std::string r;
    for (char32_t c : s) {
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

using Clase = ClaseDePieza;
using Pieza = PiezaDeTexto;

// Null for a shape without text; the readers then see no paragraphs and a length of 0.
pugi::xml_node Cuerpo(const Shape& s) { return HijoL(s.Xml(), "txBody"); }

std::vector<pugi::xml_node> ParrafosDe(pugi::xml_node cuerpo) { return xml::HijosL(cuerpo, "p"); }

// The text a field shows. A slide-number field on a slide shows the
// slide's number whatever text was stored with it (the editor stores a
// "<number>" mark there).
std::string TextoDeCampo(const Shape& s, pugi::xml_node campo) {
    // Only slides have a number, so the same field on a layout or master keeps its stored text. So
    // does one whose slide is not found in the list.
    if (std::string_view(campo.attribute("type").as_string()) == "slidenum" &&
        Local(s.Parent().RaizDe(s.Parte())) == "sld") {
        for (auto& d : s.Parent().Slides().Range())
            if (d.Parte() == s.Parte()) return std::to_string(d.SlideIndex());
    }
    return HijoL(campo, "t").text().get();
}

// Counts the bytes that are not continuation bytes, so é (C3 A9) counts once. Piece lengths come
// from here and text is cut with A32, so the two have to agree; on well-formed UTF-8 they do.
long Caracteres(std::string_view s) {
    long n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Held to 0 through 8 because the result indexes per-level tables and names lvl1pPr to lvl9pPr. A
// lvl of 12 reads as 8, and a missing one as 0.
int NivelDe(pugi::xml_node parrafo) { return std::clamp(HijoL(parrafo, "pPr").attribute("lvl").as_int(), 0, 8); }

// The pieces of a shape's text, kept by the presentation until text changes.
std::shared_ptr<const PiezasDeTexto> Mapa(const Shape& s) {
    // A reference to the presentation's slot for this node, filled at the end. The shared pointer
    // returned keeps the pieces alive for a caller that changes the text while walking them.
    auto& recordado = s.Parent().Recordado(s.Xml().internal_object(), 0);
    if (recordado) return std::static_pointer_cast<const PiezasDeTexto>(recordado);
    auto mapa = std::make_shared<PiezasDeTexto>();
    auto& r = *mapa;
    r.reserve(8);  // a few runs and paragraph marks, as a rule
    long pos = 0;
    // One walk over the body's paragraphs and one over each run's children
    // (its text and properties). A paragraph's end mark goes in when the
    // next paragraph starts: the last one has none.
    std::size_t i = 0;
    pugi::xml_node anterior;
    int nivelAnterior = 0;
    for (auto p = Cuerpo(s).first_child(); p; p = p.next_sibling()) {
        // Skips the body's own properties and list styles, which hold no text.
        if (!xml::EsLocal(p.name(), "p") || p.type() != pugi::node_element) continue;
        if (anterior) {
            // The mark carries the index and level of the paragraph it closes, so it goes in
            // before i advances. For "ab" and "c" the pieces are ab at 0, the mark at 2 and c at
            // 3, with a total length of 4.
            r.push_back({anterior, anterior, i, pos, "\r", Clase::FinDeParrafo, 1, {}, nivelAnterior});
            pos = r.back().Fin();
            ++i;
        }
        int nivel = NivelDe(p);
        for (auto h = p.first_child(); h; h = h.next_sibling()) {
            const char* nombre = h.name();
            if (xml::EsLocal(nombre, "r")) {
                pugi::xml_node t, rPr;
                // Stops as soon as both children are found.
                for (auto k = h.first_child(); k && !(t && rPr); k = k.next_sibling()) {
                    const char* n = k.name();
                    if (!t && xml::EsLocal(n, "t") && k.type() == pugi::node_element) t = k;
                    else if (!rPr && xml::EsLocal(n, "rPr") && k.type() == pugi::node_element) rPr = k;
                }
                std::string texto = t.text().get();
                // Counted into a variable first, because the next line moves texto away.
                long n = Caracteres(texto);
                r.push_back({h, p, i, pos, std::move(texto), Clase::Tramo, n, rPr, nivel});
            } else if (xml::EsLocal(nombre, "fld")) {
                auto texto = TextoDeCampo(s, h);
                long n = Caracteres(texto);
                r.push_back({h, p, i, pos, std::move(texto), Clase::Tramo, n, HijoL(h, "rPr"), nivel});
            } else if (xml::EsLocal(nombre, "br")) {
                r.push_back({h, p, i, pos, "\v", Clase::Salto, 1, {}, nivel});
            } else {
                // Paragraph properties and the end-of-paragraph properties take no characters, so
                // the position stays.
                continue;
            }
            pos = r.back().Fin();
        }
        anterior = p;
        nivelAnterior = nivel;
    }
    recordado = mapa;
    return mapa;
}

// Enough to look at the last piece, since pieces are contiguous and start at 0.
long Total(const std::vector<Pieza>& m) { return m.empty() ? 0 : m.back().Fin(); }

// Calls `f` with each run piece of [inicio, inicio + largo) (a collapsed
// range: the run it stands in).
template <class F>
void EnTramos(const std::vector<Pieza>& mapa, long inicio, long largo, F f) {
    long fin = inicio + largo;
    for (auto& p : mapa) {
        if (p.clase != Clase::Tramo) continue;
        // A collapsed range belongs to the run that starts at or before it and ends after it.
        // Between runs [0, 3) and [3, 5), position 3 is in the second; position 5, the end of the
        // text, is in none.
        bool toca = largo == 0 ? (p.inicio <= inicio && inicio < p.Fin()) : (p.inicio < fin && p.Fin() > inicio);
        // An empty run overlaps nothing, so it is let in separately. Formatting a range then
        // reaches empty runs inside it too.
        if (toca || (largo > 0 && p.texto.empty() && p.inicio >= inicio && p.inicio < fin)) f(p);
    }
}

// Joined in order, so an index into the result is the same position the pieces use.
std::u32string TextoDe(const std::vector<Pieza>& m) {
    std::string t;
    for (auto& p : m) t += p.texto;
    return A32(t);
}

// [inicio, fin) of each paragraph with its end mark.
std::vector<std::pair<long, long>> TramosDeParrafos(const Shape& s, const std::vector<Pieza>& m) {
    // Counts the paragraphs in the XML, because an empty last paragraph has no piece and would be
    // missed in the map.
    auto n = ParrafosDe(Cuerpo(s)).size();
    std::vector<std::pair<long, long>> r(n, {-1, -1});
    long pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        r[i].first = pos;
        // The last piece with this index sets the end. An empty last paragraph finds none and
        // keeps start equal to end: "ab" followed by an empty paragraph gives [0, 3) and [3, 3).
        for (auto& p : m)
            if (p.indiceDeParrafo == i) pos = p.Fin();
        r[i].second = pos;
    }
    return r;
}



// Prepended because pPr has to be the paragraph's first child.
pugi::xml_node PPrCreado(pugi::xml_node parrafo) {
    if (auto r = HijoL(parrafo, "pPr")) return r;
    auto a = xml::PrefijoDe(parrafo);
    auto r = parrafo.prepend_child((a + "pPr").c_str());
    return r;
}

pugi::xml_node CuerpoCreado(const Shape& s) {
    auto sp = s.Xml();
    if (auto c = HijoL(sp, "txBody")) return c;
    // Called before the body is added, since a map remembered for the shape without one would say
    // it has no text.
    s.Parent().CambioDeTexto();
    auto c = xml::HijoEnOrden(sp, "txBody", OrdenDeForma(), xml::PrefijoDe(sp));
    // txBody takes the shape's prefix but its children belong to the drawing namespace, whose
    // prefix may differ.
    auto a = xml::PrefijoDeclarado(sp, xml::kNsA, "a:");
    c.append_child((a + "bodyPr").c_str());
    c.append_child((a + "lstStyle").c_str());
    // A text body needs at least one paragraph, and the setters need one to work on.
    c.append_child((a + "p").c_str());
    return c;
}

pugi::xml_node BodyPrCreado(const Shape& s) {
    auto c = CuerpoCreado(s);
    // The chain remembers the body properties it found. A new element would not be among them, so
    // the memo is dropped; an existing one can be changed in place.
    if (!HijoL(c, "bodyPr")) s.Parent().CambioDeTexto();
    return xml::HijoEnOrden(c, "bodyPr", OrdenDeCuerpo(), xml::PrefijoDeclarado(c, xml::kNsA, "a:"));
}

// ---------------------------------------------------------------- inheritance of run properties
struct Ctx {
    CadenaDeTexto cadena;
};

// The first value `f` gives for the run: its own properties, then the
// levels of the chain; the font reference between the chain's own levels
// and the presentation's default, when `referencia` answers.
template <class T, class F, class R>
std::optional<T> BuscarEnCadena(const CadenaDeTexto& c, pugi::xml_node rPr, int nivel, F f, R referencia) {
    // The run's own value first. A caller that wants what the level alone gives passes a null node
    // here.
    if (auto v = f(rPr)) return v;
    auto& niveles = c.niveles[static_cast<std::size_t>(nivel)];
    // The level's nodes are worked out on first use and kept in the chain, so later searches at
    // that level are plain walks.
    if (!niveles) niveles = Niveles(c, nivel, false);
    for (auto n : *niveles)
        if (auto v = f(HijoL(n, "defRPr"))) return v;
    // After the list styles and before the presentation's default: a font reference beats the
    // default but not a placeholder's explicit setting.
    if (c.referenciaDeFuente)
        if (auto v = referencia(c.referenciaDeFuente)) return v;
    // Levels count from 0 here and from 1 in the XML, so level 0 looks for lvl1pPr. Without the
    // level's own entry, defPPr serves.
    auto nombre = "lvl" + std::to_string(nivel + 1) + "pPr";
    auto d = HijoL(c.porDefecto, nombre);
    if (!d) d = HijoL(c.porDefecto, "defPPr");
    if (auto v = f(HijoL(d, "defRPr"))) return v;
    return std::nullopt;
}

template <class T, class F>
std::optional<T> BuscarAtributo(const CadenaDeTexto& c, pugi::xml_node rPr, int nivel, F f) {
    // For properties the font reference has no say in: its callback answers nothing, so the search
    // goes on to the default.
    return BuscarEnCadena<T>(c, rPr, nivel, f, [](pugi::xml_node) { return std::optional<T>(); });
}

}  // namespace

// What a font reads: the chain and its runs (one or more).
struct FuenteResuelta {
    // Both members point to data kept elsewhere: the chain in the presentation's memo and the runs
    // in the Font. Use the result before the text changes and while the Font exists.
    const CadenaDeTexto& cadena;
    std::span<const TramoDeTexto> tramos;
};

namespace {

using Tramo = TramoDeTexto;

// The runs of a range (or, for a range without runs, the end-of-paragraph
// properties of its paragraph), each with its paragraph's level: the
// first in `uno`, all of them in `varios` when there are more.
void TramosDe(const TextRange& r, Tramo& uno, std::vector<Tramo>& varios) {
    // Most ranges touch one run, so the first goes to `uno` without filling the vector. When a
    // second arrives, the first is copied over as well, so that `varios` holds the full list.
    std::size_t n = 0;
    auto agregar = [&](Tramo t) {
        if (n == 1) {
            varios.clear();
            varios.push_back(uno);
        }
        if (n == 0) uno = t;
        else varios.push_back(t);
        ++n;
    };
    // Start counts from 1, the pieces from 0.
    EnTramos(r.Piezas(), r.Start() - 1, r.Length(), [&](const Pieza& p) { agregar({p.rPr, p.nivel}); });
    // An empty paragraph still has a format, kept in endParaRPr. Without any paragraph a null node
    // at level 0 is added, so there is at least one entry and Uniforme can read the front.
    if (n == 0) {
        auto ps = r.Parrafos();
        if (!ps.empty()) agregar({HijoL(ps.front(), "endParaRPr"), NivelDe(ps.front())});
        else agregar({pugi::xml_node(), 0});
    }
    // Clears what an earlier call may have left in the reused vector. An empty `varios` is the
    // sign that `uno` is the one run.
    if (n == 1) varios.clear();
}

template <class T, class F>
T Uniforme(std::span<const Tramo> t, F f, T mixto) {
    // Needs at least one run. Each of the others is compared with the first, and the first
    // difference ends the search with the caller's value for mixed.
    T primero = f(t.front());
    if (primero != primero) return mixto;  // a value unequal to itself (NaN) is never uniform
    for (std::size_t i = 1; i < t.size(); ++i)
        if (f(t[i]) != primero) return mixto;
    return primero;
}

double Numero(pugi::xml_attribute a) { return xml::Numero(a.value()); }

long Tri(bool v) { return v ? msoTrue : msoFalse; }

// Of the spellings of a true value these three count. A missing attribute has an empty value and
// is false.
bool Verdadero(pugi::xml_attribute a) {
    std::string_view v = a.value();
    return v == "1" || v == "true" || v == "on";
}

// Tells a missing attribute from one set to a false value. With b="0" it answers, so the search
// stops there and an inherited bold does not come through.
std::optional<pugi::xml_attribute> Attr(pugi::xml_node n, const char* nombre) {
    if (auto a = n.attribute(nombre)) return a;
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- TextRange
TextRange::TextRange(const Shape& forma, long inicio, long largo) : forma_(forma), inicio_(inicio), largo_(largo) {}

// Copies the cached pieces and chain as well, which stay right because the shape is the same. Just
// the run count depends on the bounds, so it is forgotten.
TextRange::TextRange(const TextRange& de, long inicio, long largo) : TextRange(de) {
    inicio_ = inicio;
    largo_ = largo;
    cuantosTramos_ = -1;
}

// The cached pointers do not own what they point to, so they are dropped as soon as the
// presentation's Version differs. Each accessor calls this before it uses one.
void TextRange::AlDia() const {
    auto v = forma_.Parent().Version();
    if (v == version_) return;
    piezas_ = nullptr;
    cadena_ = nullptr;
    cuantosTramos_ = -1;
    version_ = v;
}

const PiezasDeTexto& TextRange::Piezas() const {
    AlDia();
    if (!piezas_) piezas_ = Mapa(forma_).get();  // the memo keeps it until the Version moves
    return *piezas_;
}

const CadenaDeTexto& TextRange::Cadena() const {
    AlDia();
    if (!cadena_) cadena_ = &CadenaRecordada(forma_);
    return *cadena_;
}

std::string TextRange::Text() const {
    auto t = TextoDe(Piezas());
    // Held within the text because substr throws for a start past the end. A range that became too
    // long after an edit is simply cut short.
    auto i = static_cast<std::size_t>(std::clamp<long>(inicio_, 0, static_cast<long>(t.size())));
    return A8(std::u32string_view(t).substr(i, static_cast<std::size_t>(std::max(0L, largo_))));
}

std::string TextRange::TrimText() const {
    auto t = A32(Text());
    while (!t.empty() && (t.back() == U' ' || t.back() == U'\r' || t.back() == U'\v' || t.back() == U'\t')) t.pop_back();
    return A8(t);
}


// Includes fields, which take formatting like runs.
std::vector<pugi::xml_node> TextRange::Tramos() const {
    std::vector<pugi::xml_node> r;
    EnTramos(Piezas(), inicio_, largo_, [&r](const Pieza& p) { r.push_back(p.nodo); });
    return r;
}

std::vector<pugi::xml_node> TextRange::Parrafos() const {
    const auto& m = Piezas();
    auto ps = ParrafosDe(Cuerpo(forma_));
    auto tramos = TramosDeParrafos(forma_, m);
    std::vector<pugi::xml_node> r;
    // A collapsed range is treated as one character long, so that it meets the paragraph it stands
    // in.
    long fin = std::max(inicio_ + largo_, inicio_ + 1);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        auto [a, b] = tramos[i];
        bool ultimo = i + 1 == ps.size();
        // The last paragraph also counts when the range starts at the very end of the text. With
        // paragraphs [0, 3) and [3, 4), position 4 lies past both but belongs to the second.
        if ((a < fin && (b > inicio_ || (ultimo && b >= inicio_))) || (a == b && a == inicio_)) r.push_back(ps[i]);
    }
    return r;
}

long TextRange::ParagraphsCount() const { return static_cast<long>(Parrafos().size()); }

// Counts among the paragraphs this range touches. The result covers whole paragraphs with their
// end marks, even where the range holds just part of one.
TextRange TextRange::Paragraphs(long inicio, long cuantos) const {
    const auto& m = Piezas();
    auto todos = TramosDeParrafos(forma_, m);
    auto ps = ParrafosDe(Cuerpo(forma_));
    auto mios = Parrafos();
    // -1 stands for no number given and returns the range unchanged.
    if (inicio == -1) return *this;
    long n = static_cast<long>(mios.size());
    if (inicio < 1 || inicio > n) {
        Falla(errp::NoEncontrado, "Paragraphs: el número " + std::to_string(inicio) + " está fuera del intervalo 1 a " +
                                      std::to_string(n) + ".");
    }
    // Turns a paragraph of this range into its index in the whole body, which is how the list of
    // spans is ordered.
    auto pos = [&](pugi::xml_node p) { return static_cast<std::size_t>(std::find(ps.begin(), ps.end(), p) - ps.begin()); };
    auto primero = pos(mios[static_cast<std::size_t>(inicio - 1)]);
    // At least one paragraph is taken and the count is cut at the last: of 3, starting at 2 and
    // asking for 5 gives min(3, 6) = 3, so 2 and 3.
    auto ultimo = pos(mios[static_cast<std::size_t>(std::min(n, inicio + std::max(1L, cuantos) - 1) - 1)]);
    return diapo::TextRange(*this, todos[primero].first, todos[ultimo].second - todos[primero].first);
}

TextRange TextRange::Characters(long inicio, long largo) const {
    // Numbers outside the range are pulled in and do not fail. In a range of 5, Characters(4, 10)
    // gives a = 3 and length 2, and Characters(9, 1) a collapsed range at the end.
    long a = std::clamp(inicio - 1, 0L, largo_);
    long l = std::clamp(largo, 0L, largo_ - a);
    return diapo::TextRange(*this, inicio_ + a, l);
}

long TextRange::RunsCount() const {
    const auto& piezas = Piezas();  // first: a change forgets the count
    if (cuantosTramos_ >= 0) return cuantosTramos_;
    long n = 0;
    EnTramos(piezas, inicio_, largo_, [&n](const Pieza&) { ++n; });
    cuantosTramos_ = n;
    return n;
}

TextRange TextRange::Runs(long indice) const {
    long fin = inicio_ + largo_;
    long n = 0;
    for (auto& p : Piezas()) {
        // Paragraph marks, line breaks and empty runs are not numbered.
        if (p.clase != Clase::Tramo || p.texto.empty() || p.Fin() <= inicio_ || p.inicio >= fin) continue;
        if (++n == indice) {
            // Cut to this range, so a run that starts before it or ends after it yields just the
            // shared part.
            long a = std::max(p.inicio, inicio_), b = std::min(p.Fin(), fin);
            return diapo::TextRange(*this, a, b - a);
        }
    }
    Falla(errp::NoEncontrado, "Runs: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                  std::to_string(n) + ".");
}

namespace {

// [inicio, fin) of each line (a paragraph, or its part between line
// breaks) meeting [desde, hasta), with its end mark.
std::vector<std::pair<long, long>> LineasDe(const std::u32string& t, long desde, long hasta) {
    std::vector<std::pair<long, long>> r;
    long a = 0;
    long n = static_cast<long>(t.size());
    // Runs one step past the last character so that the final line, which has no mark, is closed
    // as well.
    for (long i = 0; i <= n; ++i) {
        if (i == n || t[static_cast<std::size_t>(i)] == U'\r' || t[static_cast<std::size_t>(i)] == U'\v') {
            long b = i == n ? n : i + 1;
            // "ab", a line break, "c", a paragraph mark and "d" give [0, 3), [3, 5) and [5, 6). A
            // collapsed range counts as one character, and the last line is kept when the range
            // starts at the end of the text.
            if (a < std::max(hasta, desde + 1) && (b > desde || i == n)) r.emplace_back(a, b);
            a = b;
        }
    }
    return r;
}

}  // namespace

long TextRange::LinesCount() const {
    // Lines here come from the marks in the text alone; wrapping at the shape's width is not
    // counted.
    return static_cast<long>(LineasDe(TextoDe(Piezas()), inicio_, inicio_ + largo_).size());
}

TextRange TextRange::Lines(long inicio, long cuantos) const {
    auto l = LineasDe(TextoDe(Piezas()), inicio_, inicio_ + largo_);
    long n = static_cast<long>(l.size());
    if (inicio < 1 || inicio > n) {
        Falla(errp::NoEncontrado, "Lines: el número " + std::to_string(inicio) + " está fuera del intervalo 1 a " +
                                      std::to_string(n) + ".");
    }
    auto& a = l[static_cast<std::size_t>(inicio - 1)];
    // At least one line, cut at the last one, as in Paragraphs.
    auto& b = l[static_cast<std::size_t>(std::min(n, inicio + std::max(1L, cuantos) - 1) - 1)];
    return diapo::TextRange(*this, a.first, b.second - a.first);
}

// Levels are 1 to 9 here and 0 to 8 in the XML. The first paragraph answers for the range, and a
// range without paragraphs gives 1.
long TextRange::IndentLevel() const {
    auto ps = Parrafos();
    return ps.empty() ? 1 : NivelDe(ps.front()) + 1;
}

void TextRange::IndentLevel(long nivel) {
    if (nivel < 1 || nivel > 9) Falla(err::LlamadaNoValida, "IndentLevel: el nivel debe estar entre 1 y 9.");
    for (auto p : Parrafos()) {
        auto pPr = PPrCreado(p);
        // Level 1 is the default, so it is written by leaving the attribute out.
        if (nivel == 1) pPr.remove_attribute("lvl");
        else xml::PonerAtributo(pPr, "lvl", nivel - 1);
    }
    forma_.Parent().CambioDeTexto();  // fonts keep their runs' levels
}

void TextRange::PartirEnBordes() const {
    for (long borde : {inicio_, inicio_ + largo_}) {
        // Fetched again for each border, since splitting at the first one changes the pieces. The
        // shared pointer also keeps this map alive when the change below makes the presentation
        // drop it.
        auto mapa = Mapa(forma_);
        for (auto& p : *mapa) {
            // A border at the edge of a run needs no split. Fields stay whole, because their text
            // is not theirs to divide.
            if (p.clase != Clase::Tramo || Local(p.nodo) != "r" || borde <= p.inicio || borde >= p.Fin()) continue;
            forma_.Parent().CambioDeTexto();
            auto corte = static_cast<std::size_t>(borde - p.inicio);
            auto parrafo = p.parrafo;
            // The copy takes the run's properties along, so both halves keep the format. Cutting
            // "hola" at 2 leaves "ho" in the first and puts "la" in the second.
            auto segundo = parrafo.insert_copy_after(p.nodo, p.nodo);
            auto texto = A32(p.texto);
            HijoL(p.nodo, "t").text().set(A8(std::u32string_view(texto).substr(0, corte)).c_str());
            HijoL(segundo, "t").text().set(A8(std::u32string_view(texto).substr(corte)).c_str());
            // One run at most contains the border, and the map no longer matches the XML after the
            // split.
            break;
        }
    }
}

void TextRange::Text(std::string_view texto) {
    auto nuevo = A32(texto);
    // Created first so that text can be set on a shape that had none.
    auto cuerpo = CuerpoCreado(forma_);
    auto a = xml::PrefijoDeclarado(cuerpo, xml::kNsA, "a:");
    auto mapa = Mapa(forma_);
    const auto& m = *mapa;
    long total = Total(m);
    // The format the new text takes: the range's first run, else the run
    // before it, else none.
    pugi::xml_node modelo;
    for (auto& p : m)
        if (p.clase == Clase::Tramo && Local(p.nodo) == "r" && p.Fin() > inicio_ && !modelo) modelo = HijoL(p.nodo, "rPr");
    for (auto& p : m)
        if (!modelo && p.clase == Clase::Tramo && Local(p.nodo) == "r") modelo = HijoL(p.nodo, "rPr");
    pugi::xml_document guardado;
    // Copied to a document of its own, because the run it belongs to may be removed before the new
    // ones are made.
    if (modelo) guardado.append_copy(modelo);
    auto agregarTramos = [&](pugi::xml_node parrafo, pugi::xml_node antes, std::u32string_view trozo) {
        std::size_t i = 0;
        // Cuts at the line breaks and skips empty parts: "a", two breaks and "b" give a run, two
        // br and a run. Empty text adds nothing at all.
        while (i <= trozo.size()) {
            auto j = trozo.find(U'\v', i);
            auto parte = trozo.substr(i, j == std::u32string_view::npos ? std::u32string_view::npos : j - i);
            if (!parte.empty()) {
                // With a null `antes` the element goes at the paragraph's end, otherwise just
                // before that node; repeated inserts before the same node keep their order.
                auto r = antes ? parrafo.insert_child_before((a + "r").c_str(), antes) : parrafo.append_child((a + "r").c_str());
                // The properties are copied in before the text is added, since rPr precedes t in a
                // run.
                if (guardado.first_child()) r.append_copy(guardado.first_child());
                r.append_child((a + "t").c_str()).text().set(A8(parte).c_str());
            }
            if (j == std::u32string_view::npos) break;
            auto br = antes ? parrafo.insert_child_before((a + "br").c_str(), antes) : parrafo.append_child((a + "br").c_str());
            if (guardado.first_child()) br.append_copy(guardado.first_child());
            i = j + 1;
        }
    };
    // Only a range over the whole text may change the number of paragraphs.
    if (inicio_ <= 0 && inicio_ + largo_ >= total) {
        // The whole text: new paragraphs like the first one.
        auto ps = ParrafosDe(cuerpo);
        pugi::xml_document plantilla;
        if (!ps.empty()) {
            // Saved, like the end properties below, before the old paragraphs are removed; the new
            // ones each get a copy.
            if (auto pPr = HijoL(ps.front(), "pPr")) plantilla.append_copy(pPr);
        }
        pugi::xml_document fin;
        if (!ps.empty()) {
            if (auto e = HijoL(ps.front(), "endParaRPr")) fin.append_copy(e);
        }
        for (auto p : ps) cuerpo.remove_child(p);
        std::size_t i = 0;
        // One paragraph per piece between marks, so "a", a mark and "b" make two and a mark at the
        // end adds an empty one. Empty text still makes one paragraph, which the body needs.
        while (true) {
            auto j = nuevo.find(U'\r', i);
            auto trozo = std::u32string_view(nuevo).substr(i, j == std::u32string::npos ? std::u32string::npos : j - i);
            auto p = cuerpo.append_child((a + "p").c_str());
            if (plantilla.first_child()) p.append_copy(plantilla.first_child());
            agregarTramos(p, pugi::xml_node(), trozo);
            // Appended after the runs because endParaRPr closes a paragraph.
            if (fin.first_child()) p.append_copy(fin.first_child());
            if (j == std::u32string::npos) break;
            i = j + 1;
        }
        forma_.Parent().CambioDeTexto();
        return;
    }
    // Within one paragraph: the runs in the range give way to the new text.
    auto ps = Parrafos();
    bool unoSolo = ps.size() == 1 && nuevo.find(U'\r') == std::u32string::npos;
    // A range that takes in a paragraph mark would have to join two paragraphs, so it is refused.
    for (auto& p : m)
        if (p.clase == Clase::FinDeParrafo && p.inicio >= inicio_ && p.inicio < inicio_ + largo_) unoSolo = false;
    if (!unoSolo) {
        Falla(errp::AccionNoAdmitida, "El modelo solo reemplaza el texto entero o el de un párrafo.");
    }
    // After this, each run is either wholly inside the range or wholly outside it, so the loop
    // below can remove whole nodes.
    PartirEnBordes();
    forma_.Parent().CambioDeTexto();
    pugi::xml_node despues;
    // A new map: the split changed the runs, and the one taken at the start still describes the
    // old ones.
    auto piezas = Mapa(forma_);
    for (auto& p : *piezas) {
        if (p.clase == Clase::FinDeParrafo) continue;
        // Line breaks and fields inside the range go as well. A collapsed range removes nothing,
        // so the new text is a plain insertion.
        if (p.inicio >= inicio_ && p.Fin() <= inicio_ + largo_ && (largo_ > 0 && !(p.texto.empty() && p.inicio == inicio_ + largo_))) {
            auto parrafo = p.parrafo;
            parrafo.remove_child(p.nodo);
        } else if (p.inicio >= inicio_ + largo_ && p.parrafo == ps.front() && !despues) {
            despues = p.nodo;
        }
    }
    // With no piece after the range, the text goes before the end properties, which must stay
    // last. If there are none either, it is appended.
    if (!despues) despues = HijoL(ps.front(), "endParaRPr");
    agregarTramos(ps.front(), despues, nuevo);
    // The map was read again after the split, and the removals and inserts since then made it
    // stale.
    forma_.Parent().CambioDeTexto();
}

// ---------------------------------------------------------------- TextFrame
TextFrame::TextFrame(const Shape& s) : forma_(s) {}

diapo::TextRange TextFrame::TextRange() const {
    // Built empty and then given its length, so the pieces looked up to measure the text stay
    // cached in the range that is returned.
    diapo::TextRange r(forma_, 0, 0);
    r.largo_ = Total(r.Piezas());
    return r;
}

// One empty paragraph has length 0 and counts as no text.
long TextFrame::HasText() const { return Tri(Total(*Mapa(forma_)) > 0); }

namespace {

// The nearest body properties with the attribute win, the shape's own before its placeholders'. An
// empty string means that none sets it, and the callers apply their default.
std::string AtributoDeCuerpo(const Shape& s, const char* nombre) {
    for (auto b : CadenaDe(s)->cuerpos)
        if (auto a = b.attribute(nombre)) return a.value();
    return {};
}

// The default is in EMU like the stored values, with 12700 to the point: 91440 gives 7.2 points
// and 45720 gives 3.6.
double Margen(const Shape& s, const char* nombre, long long porDefecto) {
    auto v = AtributoDeCuerpo(s, nombre);
    return static_cast<double>(v.empty() ? porDefecto : std::strtoll(v.c_str(), nullptr, 10)) / 12700.0;
}

}  // namespace

long TextFrame::VerticalAnchor() const { return NumeroDeAnclaje(AtributoDeCuerpo(forma_, "anchor")); }
// Setters write to the shape's own bodyPr, so the placeholders it inherits from stay as they are.
void TextFrame::VerticalAnchor(long a) { xml::PonerAtributo(BodyPrCreado(forma_), "anchor", AnclajeDeNumero(a)); }
long TextFrame::Orientation() const { return NumeroDeOrientacion(AtributoDeCuerpo(forma_, "vert")); }
void TextFrame::Orientation(long o) { xml::PonerAtributo(BodyPrCreado(forma_), "vert", OrientacionDeNumero(o)); }
double TextFrame::MarginLeft() const { return Margen(forma_, "lIns", 91440); }
double TextFrame::MarginRight() const { return Margen(forma_, "rIns", 91440); }
double TextFrame::MarginTop() const { return Margen(forma_, "tIns", 45720); }
double TextFrame::MarginBottom() const { return Margen(forma_, "bIns", 45720); }
// Text wraps unless "none" is stated, so a missing attribute counts as wrapping.
long TextFrame::WordWrap() const { return Tri(AtributoDeCuerpo(forma_, "wrap") != "none"); }

long TextFrame::AutoSize() const {
    // The nearest body properties that mention any kind of fitting decide, so noAutofit on the
    // shape stops an spAutoFit inherited from a placeholder. Shrinking the text (normAutofit) does
    // not resize the shape and gives 0.
    for (auto b : CadenaDe(forma_)->cuerpos) {
        if (HijoL(b, "spAutoFit")) return 1;
        if (HijoL(b, "noAutofit") || HijoL(b, "normAutofit")) return 0;
    }
    return 0;
}

TextFrame2::TextFrame2(const Shape& s) : forma_(s) {}
TextColumn2::TextColumn2(const Shape& s) : forma_(s) {}

long TextColumn2::Number() const {
    // Without the attribute anywhere the text has one column.
    auto v = AtributoDeCuerpo(forma_, "numCol");
    return v.empty() ? 1 : std::strtol(v.c_str(), nullptr, 10);
}

void TextColumn2::Number(long n) {
    // Checked before BodyPrCreado runs, so a refused number leaves no new elements behind.
    if (n < 1 || n > 16) Falla(err::LlamadaNoValida, "Column.Number debe estar entre 1 y 16.");
    xml::PonerAtributo(BodyPrCreado(forma_), "numCol", n);
}

double TextColumn2::Spacing() const { return Margen(forma_, "spcCol", 0); }
void TextColumn2::Spacing(double puntos) { xml::PonerAtributo(BodyPrCreado(forma_), "spcCol", EmuDePuntos(puntos)); }

// ---------------------------------------------------------------- Font
Font::Font(const TextRange& r) : rango_(r) {}

namespace {

// The two usual theme references are answered from names the chain already holds. Other names go
// through FuenteDeTema.
std::string NombreDeLatin(const CadenaDeTexto& c, std::string_view n) {
    if (n == "+mn-lt") return c.fuenteMenor;
    if (n == "+mj-lt") return c.fuenteMayor;
    return FuenteDeTema(c.colores.tema, n);
}

ColorResuelto ColorDeBase(const CadenaDeTexto& c, int nivel) {
    auto relleno = [](pugi::xml_node n) -> std::optional<pugi::xml_node> {
        if (auto s = HijoL(n, "solidFill")) return s;
        return std::nullopt;
    };
    // Returns the reference node itself, not its colour. Like solidFill it has the colour as a
    // child, so one line below can resolve either kind.
    auto porReferencia = [](pugi::xml_node ref) -> std::optional<pugi::xml_node> {
        if (ElementoDeColor(ref)) return ref;
        return std::nullopt;
    };
    auto r = BuscarEnCadena<pugi::xml_node>(c, pugi::xml_node(), nivel, relleno, porReferencia);
    if (r) return ResolverColor(c.colores, ElementoDeColor(*r));
    // Text without a colour anywhere takes the text colour of the map.
    pugi::xml_document d;
    // A colour element is made in a temporary document so that the default passes through the same
    // colour map as any other. It is resolved before the document goes.
    d.append_child("schemeClr").append_attribute("val") = "tx1";
    return ResolverColor(c.colores, d.first_child());
}

// The run properties the model reads by attribute.
constexpr const char* kAtributosDeTramo[] = {"sz", "b", "i", "u", "baseline", "normalizeH"};

// What a run without properties of its own takes at a level.
struct BaseDeNivel {
    // One slot per name in kAtributosDeTramo, in the same order. An empty attribute means the
    // chain does not set it.
    std::array<pugi::xml_attribute, std::size(kAtributosDeTramo)> atributos;
    // The final font name, with theme references already resolved.
    std::string fuente;
    ColorResuelto color;
    bool sombra = false;
};

const BaseDeNivel& Base(const CadenaDeTexto& c, int nivel) {
    auto& b = (*c.bases)[static_cast<std::size_t>(nivel)];
    // Worked out once for each level of a chain. The cast is sound as long as this function is
    // what fills these slots.
    if (b) return *static_cast<const BaseDeNivel*>(b.get());  // kept by the chain's bases
    auto base = std::make_shared<BaseDeNivel>();
    for (std::size_t i = 0; i < base->atributos.size(); ++i) {
        const char* nombre = kAtributosDeTramo[i];
        // A null run node is passed so that the answer comes from the chain alone.
        auto a = BuscarAtributo<pugi::xml_attribute>(c, pugi::xml_node(), nivel, [nombre](pugi::xml_node n) { return Attr(n, nombre); });
        if (a) base->atributos[i] = *a;
    }
    auto latin = [](pugi::xml_node n) -> std::optional<std::string_view> {
        if (auto l = HijoL(n, "latin"))
            if (auto a = l.attribute("typeface")) return std::string_view(a.value());
        return std::nullopt;
    };
    // The font reference names a theme font by its index, "major" or "minor". It is turned into
    // the same names a latin element would use, so NombreDeLatin handles both.
    auto porReferencia = [](pugi::xml_node ref) -> std::optional<std::string_view> {
        std::string_view idx = ref.attribute("idx").as_string();
        if (idx == "major") return std::string_view("+mj-lt");
        if (idx == "minor") return std::string_view("+mn-lt");
        return std::nullopt;
    };
    // If nothing names a font, the theme's minor font is used.
    base->fuente = NombreDeLatin(c, BuscarEnCadena<std::string_view>(c, pugi::xml_node(), nivel, latin, porReferencia).value_or("+mn-lt"));
    base->color = ColorDeBase(c, nivel);
    auto efectos = BuscarAtributo<pugi::xml_node>(c, pugi::xml_node(), nivel, [](pugi::xml_node n) -> std::optional<pugi::xml_node> {
        if (auto e = HijoL(n, "effectLst")) return e;
        return std::nullopt;
    });
    // The nearest effectLst decides alone, so an empty one switches off a shadow set farther out.
    base->sombra = efectos && HijoL(*efectos, "outerShdw");
    // Stored after all fields are filled, so the slot does not hold a half-built base.
    b = base;
    return *base;
}

// A run property read by attribute: the run's own, else its level's base.
std::optional<pugi::xml_attribute> AtributoDeTramo(const CadenaDeTexto& c, const Tramo& t, const char* nombre) {
    // The run's own value comes first. The listed names then read the stored base, and any other
    // name walks the chain at each call.
    if (auto a = t.rPr.attribute(nombre)) return a;
    for (std::size_t i = 0; i < std::size(kAtributosDeTramo); ++i) {
        if (std::strcmp(kAtributosDeTramo[i], nombre) == 0) {
            // An empty slot was already searched for when the base was built, so the chain is not
            // walked again.
            auto a = Base(c, t.nivel).atributos[i];
            return a ? std::optional(a) : std::nullopt;
        }
    }
    return BuscarAtributo<pugi::xml_attribute>(c, pugi::xml_node(), t.nivel, [nombre](pugi::xml_node n) { return Attr(n, nombre); });
}

std::string NombreDeFuente(const CadenaDeTexto& c, const Tramo& t) {
    // A latin element without a typeface does not answer, and the level's font applies.
    if (auto l = HijoL(t.rPr, "latin"))
        if (auto a = l.attribute("typeface")) return NombreDeLatin(c, a.value());
    return Base(c, t.nivel).fuente;
}

ColorResuelto ColorDeTramo(const CadenaDeTexto& c, const Tramo& t) {
    if (auto s = HijoL(t.rPr, "solidFill")) return ResolverColor(c.colores, ElementoDeColor(s));
    return Base(c, t.nivel).color;
}

}  // namespace

FuenteResuelta Font::Resuelta() const {
    const auto& c = rango_.Cadena();
    // The runs are collected again only when the Version has moved, so reading several properties
    // in a row costs one walk.
    if (auto v = rango_.Forma().Parent().Version(); v != version_) {
        TramosDe(rango_, uno_, varios_);
        version_ = v;
    }
    // The span points into this Font's own members, to the single run or to the vector.
    return {c, varios_.empty() ? std::span<const Tramo>(&uno_, 1) : std::span<const Tramo>(varios_)};
}

std::string Font::Name() const {
    auto f = Resuelta();
    // An empty name stands for runs with different fonts.
    return Uniforme(f.tramos, [&](const Tramo& t) { return NombreDeFuente(f.cadena, t); }, std::string());
}

double Font::Size() const {
    auto f = Resuelta();
    const auto& c = f.cadena;
    return Uniforme(
        f.tramos,
        [&](const Tramo& t) {
            auto a = AtributoDeTramo(c, t, "sz");
            // Sizes are stored in hundredths of a point: 2400 gives 24. Without a size anywhere it
            // is 18, and 0 stands for mixed sizes.
            return a ? Numero(*a) / 100.0 : 18.0;
        },
        0.0);
}

namespace {

long TriDeAtributo(const FuenteResuelta& f, const char* nombre) {
    const auto& c = f.cadena;
    return Uniforme(
        f.tramos,
        [&](const Tramo& t) {
            auto a = AtributoDeTramo(c, t, nombre);
            if (!a) return msoFalse;
            // Underline is a style name and not a true or false value, so any style but "none"
            // counts as underlined.
            if (std::string_view(nombre) == "u") return Tri(std::string_view(a->value()) != "none");
            return Tri(Verdadero(*a));
        },
        msoTriStateMixed);
}

// Sets an attribute of every run of the range (split at its borders).
void PonerEnTramos(const TextRange& r, const char* nombre, std::string_view valor) {
    // Split first, so that a run reaching past the range keeps its old format outside it.
    r.PartirEnBordes();
    for (auto n : r.Tramos()) xml::PonerAtributo(RPrCreado(n), nombre, valor);
    r.Forma().Parent().CambioDeTexto();  // a run may have a properties element of its own now
}

}  // namespace

long Font::Bold() const { return TriDeAtributo(Resuelta(), "b"); }
long Font::Italic() const { return TriDeAtributo(Resuelta(), "i"); }
long Font::Underline() const { return TriDeAtributo(Resuelta(), "u"); }

void Font::Bold(long v) {
    // Off is written as an explicit "0". Removing the attribute would bring back a bold inherited
    // from the chain.
    PonerEnTramos(rango_, "b", v ? "1" : "0");
}

void Font::Italic(long v) {
    PonerEnTramos(rango_, "i", v ? "1" : "0");
}

void Font::Underline(long v) {
    // "none" is written for the same reason, to override an inherited underline.
    PonerEnTramos(rango_, "u", v ? "sng" : "none");
}

void Font::Size(double puntos) {
    if (puntos < 1 || puntos > 4000) Falla(err::LlamadaNoValida, "Font.Size fuera de intervalo.");
    // Stored as whole hundredths, so 10.5 becomes 1050 and finer fractions are rounded.
    PonerEnTramos(rango_, "sz", std::to_string(std::lround(puntos * 100)));
}

void Font::Name(std::string_view nombre) {
    rango_.PartirEnBordes();
    for (auto n : rango_.Tramos()) {
        auto rPr = RPrCreado(n);
        // Only the latin font is changed; fonts for other scripts in the same properties stay.
        auto l = xml::HijoEnOrden(rPr, "latin", OrdenDeRPr(), xml::PrefijoDe(rPr));
        xml::PonerAtributo(l, "typeface", nombre);
    }
    rango_.Forma().Parent().CambioDeTexto();
}

long Font::Shadow() const {
    auto f = Resuelta();
    const auto& c = f.cadena;
    return Uniforme(
        f.tramos,
        [&](const Tramo& t) {
            // The run's own effect list decides even when empty, so it can cancel a shadow from
            // the level.
            if (auto e = HijoL(t.rPr, "effectLst")) return Tri(HijoL(e, "outerShdw"));
            return Tri(Base(c, t.nivel).sombra);
        },
        msoTriStateMixed);
}

double Font::BaselineOffset() const {
    auto f = Resuelta();
    const auto& c = f.cadena;
    return Uniforme(
        f.tramos,
        [&](const Tramo& t) {
            auto a = AtributoDeTramo(c, t, "baseline");
            // The stored value is in thousandths of a percent, so 30000 gives 0.3 and a negative
            // value a subscript. 0 is returned both for no offset and for mixed ones.
            return a ? Numero(*a) / 100000.0 : 0.0;
        },
        0.0);
}

ColorFormat Font::Color() const {
    auto f = Resuelta();
    // The colour shown is the first run's, even if others differ. Writing goes to every run in the
    // range, because the ColorFormat keeps the range and calls RellenosDeTramos.
    auto color = ColorDeTramo(f.cadena, f.tramos.front());
    return ColorFormat(color.rgb, color.tema, rango_);
}

std::vector<pugi::xml_node> RellenosDeTramos(const TextRange& rango) {
    rango.PartirEnBordes();
    std::vector<pugi::xml_node> r;
    for (auto n : rango.Tramos()) {
        auto rPr = RPrCreado(n);
        auto s = HijoL(rPr, "solidFill");
        // An existing solidFill is reused. Otherwise any other fill is removed first, since run
        // properties hold one fill at most.
        if (!s) {
            QuitarRellenos(rPr);
            s = xml::HijoEnOrden(rPr, "solidFill", OrdenDeRPr(), xml::PrefijoDe(rPr));
        }
        r.push_back(s);
    }
    rango.Forma().Parent().CambioDeTexto();
    return r;
}

// ---------------------------------------------------------------- paragraphs and bullets
ParagraphFormat::ParagraphFormat(const TextRange& r) : rango_(r) {}

namespace {

// The first node among the paragraph's own properties and its levels
// through the chain for which `f` answers.
template <class T, class F>
std::optional<T> BuscarEnParrafo(const CadenaDeTexto& c, pugi::xml_node parrafo, F f) {
    // Gives `f` the paragraph's own properties, then each level's node. BuscarEnCadena differs in
    // that it looks at the run defaults inside those nodes.
    if (auto v = f(HijoL(parrafo, "pPr"))) return v;
    for (auto n : Niveles(c, NivelDe(parrafo)))
        if (auto v = f(n)) return v;
    return std::nullopt;
}

std::optional<pugi::xml_node> Vineta(pugi::xml_node pPr) {
    for (auto h : pPr.children()) {
        auto l = Local(h);
        // buNone counts as an answer, so a paragraph can cancel the bullet it would inherit.
        if (l == "buNone" || l == "buChar" || l == "buAutoNum" || l == "buBlip") return h;
    }
    return std::nullopt;
}

long TipoDeVineta(pugi::xml_node v) {
    auto l = Local(v);
    if (l == "buChar") return ppBulletUnnumbered;
    if (l == "buAutoNum") return ppBulletNumbered;
    if (l == "buBlip") return ppBulletPicture;
    // Also the answer for a null node, when no level mentions a bullet.
    return ppBulletNone;
}

// Replaces the bullet of each paragraph of the range with a new element.
std::vector<pugi::xml_node> PonerVineta(const TextRange& r, const char* elemento) {
    std::vector<pugi::xml_node> nuevos;
    for (auto p : r.Parrafos()) {
        auto pPr = PPrCreado(p);
        // The kinds of bullet exclude one another, so the old one goes before the new one is
        // added. Elements for the bullet's font or colour stay.
        if (auto v = Vineta(pPr)) pPr.remove_child(*v);
        nuevos.push_back(xml::HijoEnOrden(pPr, elemento, OrdenDePPr(), xml::PrefijoDe(pPr)));
    }
    return nuevos;
}

}  // namespace

long ParagraphFormat::Alignment() const {
    const auto& c = rango_.Cadena();
    auto ps = rango_.Parrafos();
    // -1 marks that no paragraph has been seen yet. It ends as 1 for a range without paragraphs,
    // and -2 reports different alignments.
    long primero = -1;
    for (auto p : ps) {
        auto a = BuscarEnParrafo<pugi::xml_attribute>(c, p, [](pugi::xml_node n) { return Attr(n, "algn"); });
        // A paragraph aligned nowhere in the chain counts as left aligned.
        long v = NumeroDeAlineacion(a ? a->value() : "l");
        if (primero == -1) primero = v;
        else if (primero != v) return -2;
    }
    return primero == -1 ? 1 : primero;
}

void ParagraphFormat::Alignment(long a) {
    for (auto p : rango_.Parrafos()) xml::PonerAtributo(PPrCreado(p), "algn", AlineacionDeNumero(a));
}

BulletFormat ParagraphFormat::Bullet() const { return BulletFormat(rango_); }

BulletFormat::BulletFormat(const TextRange& r) : rango_(r) {}

namespace {

// `mixto` answers for paragraphs that differ and `vacio` for a range without any, so the first
// paragraph can be read without a further check.
template <class T, class F>
T PorParrafo(const TextRange& r, F f, T mixto, T vacio) {
    const auto& c = r.Cadena();
    auto ps = r.Parrafos();
    if (ps.empty()) return vacio;
    T primero = f(c, ps.front());
    for (auto p : ps)
        if (f(c, p) != primero) return mixto;
    return primero;
}

pugi::xml_node VinetaHeredada(const CadenaDeTexto& c, pugi::xml_node p) {
    return BuscarEnParrafo<pugi::xml_node>(c, p, Vineta).value_or(pugi::xml_node());
}

}  // namespace

long BulletFormat::Type() const {
    return PorParrafo<long>(
        rango_, [](const CadenaDeTexto& c, pugi::xml_node p) { return TipoDeVineta(VinetaHeredada(c, p)); },
        ppBulletMixed, ppBulletNone);
}

long BulletFormat::Visible() const {
    long t = Type();
    // Mixed kinds stay mixed here, even when each paragraph does have a bullet of some kind.
    return t == ppBulletMixed ? msoTriStateMixed : Tri(t != ppBulletNone);
}

void BulletFormat::Visible(long v) {
    // Hiding writes buNone instead of deleting the bullet, because an inherited one would
    // reappear.
    if (!v) return Type(ppBulletNone);
    // Existing bullets, mixed ones included, keep their kind; the plain bullet is put in just when
    // there is none.
    if (Type() == ppBulletNone) Type(ppBulletUnnumbered);
}

void BulletFormat::Type(long tipo) {
    switch (tipo) {
    case ppBulletNone: PonerVineta(rango_, "buNone"); break;
    case ppBulletUnnumbered:
        for (auto n : PonerVineta(rango_, "buChar")) xml::PonerAtributo(n, "char", "•");
        break;
    case ppBulletNumbered:
        for (auto n : PonerVineta(rango_, "buAutoNum")) xml::PonerAtributo(n, "type", "arabicPeriod");
        break;
    // A picture bullet can be read but not set, as it would need an image to point to.
    default: Falla(err::LlamadaNoValida, "Bullet.Type " + std::to_string(tipo) + " no se puede poner.");
    }
}

long BulletFormat::Style() const {
    return PorParrafo<long>(
        rango_,
        [](const CadenaDeTexto& c, pugi::xml_node p) {
            auto v = VinetaHeredada(c, p);
            // -1 means that the bullet is not a numbered one, and -2 that the paragraphs differ.
            return Local(v) == "buAutoNum" ? NumeroDeEstiloDeVineta(v.attribute("type").as_string()) : -1L;
        },
        -2, -1);
}

void BulletFormat::Style(long estilo) {
    auto t = TipoDeEstiloDeVineta(estilo);
    // Checked before any paragraph is touched, so an unknown style leaves the text unchanged.
    if (!t) Falla(err::LlamadaNoValida, "Bullet.Style " + std::to_string(estilo) + " no existe.");
    for (auto n : PonerVineta(rango_, "buAutoNum")) xml::PonerAtributo(n, "type", *t);
}

long BulletFormat::Character() const {
    return PorParrafo<long>(
        rango_,
        [](const CadenaDeTexto& c, pugi::xml_node p) -> long {
            auto v = VinetaHeredada(c, p);
            // 0 covers every case without one character to report: no character bullet, an empty
            // one, or paragraphs that differ.
            if (Local(v) != "buChar") return 0;
            auto t = A32(v.attribute("char").as_string());
            if (t.empty()) return 0;
            // A symbol font's character is written in U+F000-U+F0FF; the
            // program reports it by its code in that font.
            char32_t codigo = t.front();
            // 0xF0B7 becomes 0xB7, reported as 183.
            if (codigo >= 0xF000 && codigo <= 0xF0FF) codigo -= 0xF000;
            return static_cast<long>(codigo);
        },
        0, 0);
}

void BulletFormat::Character(long codigo) {
    // Zero is no character, and 0x10FFFF is the last code point that Unicode has.
    if (codigo <= 0 || codigo > 0x10FFFF) Falla(err::LlamadaNoValida, "Bullet.Character fuera de intervalo.");
    for (auto n : PonerVineta(rango_, "buChar")) xml::PonerAtributo(n, "char", A8(std::u32string(1, static_cast<char32_t>(codigo))));
}

std::string BulletFormat::FontName() const {
    return PorParrafo<std::string>(
        rango_,
        [](const CadenaDeTexto& c, pugi::xml_node p) {
            auto f = BuscarEnParrafo<pugi::xml_node>(c, p, [](pugi::xml_node n) -> std::optional<pugi::xml_node> {
                // The nearest level that names either element decides, so buFontTx close to the
                // paragraph overrides a buFont farther out.
                if (auto b = HijoL(n, "buFont")) return b;
                if (auto b = HijoL(n, "buFontTx")) return b;
                return std::nullopt;
            });
            if (f && Local(*f) == "buFont") return FuenteDeTema(c.colores.tema, AtributoL(*f, "typeface"));
            // The bullet follows the text's font.
            auto rPr = HijoL(HijoL(p, "r"), "rPr");
            return NombreDeFuente(c, Tramo{rPr, NivelDe(p)});
        },
        std::string(), std::string());
}

void BulletFormat::FontName(std::string_view nombre) {
    for (auto p : rango_.Parrafos()) {
        auto pPr = PPrCreado(p);
        // The two elements are alternatives, so "follow the text" has to go before a font of its
        // own is named.
        if (auto tx = HijoL(pPr, "buFontTx")) pPr.remove_child(tx);
        xml::PonerAtributo(xml::HijoEnOrden(pPr, "buFont", OrdenDePPr(), xml::PrefijoDe(pPr)), "typeface", nombre);
    }
}

// ---------------------------------------------------------------- TextEffect
TextEffectFormat::TextEffectFormat(const Shape& s) : forma_(s) {}

namespace {

// Text effects describe the shape by its first run. A shape without runs gives its whole range,
// which still has a format through the end-of-paragraph properties.
TextRange PrimerTramo(const Shape& s) {
    auto r = TextFrame(s).TextRange();
    return r.RunsCount() > 0 ? r.Runs(1) : r;
}

}  // namespace

long TextEffectFormat::NormalizedHeight() const {
    auto r = PrimerTramo(forma_);
    Tramo t;
    std::vector<Tramo> varios;
    // Fills `t` with the first run, or with the end-of-paragraph properties when there is none, so
    // the lookup below has a level to start from.
    TramosDe(r, t, varios);
    auto a = AtributoDeTramo(r.Cadena(), t, "normalizeH");
    return Tri(a && Verdadero(*a));
}

// Here the run just selects its paragraph, the first one that has text.
long TextEffectFormat::Alignment() const { return ParagraphFormat(PrimerTramo(forma_)).Alignment(); }
std::string TextEffectFormat::FontName() const { return PrimerTramo(forma_).Font().Name(); }
double TextEffectFormat::FontSize() const { return PrimerTramo(forma_).Font().Size(); }
long TextEffectFormat::FontBold() const { return PrimerTramo(forma_).Font().Bold(); }
long TextEffectFormat::FontItalic() const { return PrimerTramo(forma_).Font().Italic(); }
// The whole text, unlike the format properties above, which look at the first run.
std::string TextEffectFormat::Text() const { return TextFrame(forma_).TextRange().Text(); }

}  // namespace tervoxa::diapo
