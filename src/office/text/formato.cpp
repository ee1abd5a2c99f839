/*
 * Answers what formatting a range or paragraph has: fonts, paragraph settings, tab stops, borders
 * and list kinds. A query first gathers one stack of property layers per run or paragraph from the
 * document's resolver and builds a Font or ParagraphFormat over those stacks. The readers then
 * work out one value per stack, turn file units such as half-points and twentieths of a point into
 * points, and pass it through Comun, which answers a mixed value when the parts differ. Tab stops
 * and borders are read from the first paragraph alone, and ListFormat compares list kinds itself.
 * Values are read as views into the document's tree, so the tree must stay in place while a reader
 * runs.
 */
#include "office/text/formato.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "office/text/falla.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {
// Attribute values lie in the document's tree, each ending in a NUL.
double Numero(const std::optional<std::string_view>& s, double siNo = 0) { return s ? xml::Numero(*s) : siNo; }
// The default serves only an absent attribute; one that is present but not a number reads 0, as
// atol does. The view's length is ignored, so the text must end in a NUL.
long Entero(const std::optional<std::string_view>& s, long siNo = 0) { return s ? std::atol(s->data()) : siNo; }
// True is -1, the Basic convention, so these answers can be combined and compared like the object
// model's own.
long Logico(bool v) { return v ? -1L : 0L; }

// The value every part of the range shares, else `mixto`. The readers
// answer plain values (numbers, a name), compared as such and made a
// Variant once.
template <class F>
Variant Comun(const Tramos& tramos, F valor, Variant mixto = Variant(wdUndefined)) {
    using R = decltype(valor(std::declval<const Capas&>()));
    // Empty until the first part is read, so that a genuine 0 or empty name is not taken for
    // "nothing yet".
    std::optional<R> comun;
    for (const auto& capas : tramos) {
        // When the reader answers a string_view, it is kept in comun while later parts are read.
        // It must therefore point into the tree, the theme or a cache, never into a local of the
        // reader.
        R v = valor(capas);
        // Sizes 12, 12 and 14 keep 12 through the second part and leave with `mixto` at the third;
        // the rest are not read.
        if (!comun) comun = v;
        else if (*comun != v) return mixto;
    }
    // Without parts there is nothing to share, so an empty range answers `mixto` too.
    return comun ? Variant(*comun) : mixto;
}

// Climbs from the node itself to the nearest paragraph, since a run may sit deeper, for instance
// inside a hyperlink. The result is a null node when no ancestor is a paragraph.
pugi::xml_node ParrafoDe(pugi::xml_node n) {
    for (; n; n = n.parent()) {
        if (xml::EsLocal(n, "p")) return n;
    }
    return {};
}

// A colour element (w:color, a border ...): its theme colour with tint or
// shade when it names one, else its hex value; "auto" or none is automatic.
long ColorDe(pugi::xml_node e, const Tema* tema) {
    if (!e) return wdColorAutomatic;
    // The attributes in one pass, the first of each name counting; their
    // values end in the tree's NUL (an absent one stays a null view).
    const bool esColor = xml::EsLocal(e, "color");
    std::string_view valor, nombreTema, tinte, sombra;
    auto tomar = [](std::string_view& v, const char* texto) {
        // The test is on the null pointer, not on emptiness: an attribute written with an empty
        // value still counts as the first of its name.
        if (!v.data()) v = texto;
    };
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        // In a colour element the hex value is in "val"; in a border or an underline "val" names
        // the line style and the hex value is in "color".
        if (xml::EsLocal(n, esColor ? "val" : "color")) tomar(valor, a.value());
        else if (xml::EsLocal(n, "themeColor")) tomar(nombreTema, a.value());
        else if (xml::EsLocal(n, "themeTint")) tomar(tinte, a.value());
        else if (xml::EsLocal(n, "themeShade")) tomar(sombra, a.value());
    }
    // The theme colour wins over the hex value beside it. A name the theme does not know falls
    // through to that hex value.
    if (!nombreTema.empty() && tema) {
        if (auto c = tema->Color(nombreTema)) {
            // Tint and shade are hex bytes, turned into one signed factor: a tint of "99" is 153,
            // giving 1 - 153/255 = 0.4, and a shade of "BF" is 191, giving 191/255 - 1, about
            // -0.25. When both are written the tint decides.
            if (!tinte.empty()) return xml::AplicarTinte(*c, 1.0 - std::strtol(tinte.data(), nullptr, 16) / 255.0);
            if (!sombra.empty()) return xml::AplicarTinte(*c, std::strtol(sombra.data(), nullptr, 16) / 255.0 - 1.0);
            return *c;
        }
    }
    if (valor.empty() || valor == "auto") return wdColorAutomatic;
    // A value that does not parse as a colour reads automatic as well.
    return xml::ColorDeArgb(valor).value_or(wdColorAutomatic);
}

// Turns a w:u style name into its underline code. A name outside the table still means the text is
// underlined, so it reads single and not none.
long CodigoDeSubrayado(std::string_view v) {
    static const std::map<std::string_view, long> kCodigos = {
        {"none", 0},         {"single", 1},        {"words", 2},          {"double", 3},        {"dotted", 4},
        {"thick", 6},        {"dash", 7},          {"dotDash", 9},        {"dotDotDash", 10},   {"wave", 11},
        {"dottedHeavy", 20}, {"dashedHeavy", 23},  {"dashDotHeavy", 25},  {"dashDotDotHeavy", 26},
        {"wavyHeavy", 27},   {"dashLong", 39},     {"wavyDouble", 43},    {"dashLongHeavy", 55}};
    auto it = kCodigos.find(v);
    return it == kCodigos.end() ? wdUnderlineSingle : it->second;
}

// The layers of every run a range touches; paragraph marks, cell and row
// ends count only when the range holds nothing else.
Tramos TramosDeRun(const Range& r) {
    auto& doc = r.Parent();
    const auto& h = r.Story();
    // An insertion point takes the character after it: Start and End both 10 give an end of 11. At
    // the end of the story the limit is the length itself, and the next line leaves with no parts.
    const auto& res = doc.Resolver();
    // A run's characters lie together: each stretch of one origin is a part.
    long fin = r.End() > r.Start() ? r.End() : std::min(r.Start() + 1, h.Largo());
    if (fin <= r.Start()) return {};  // a collapsed range at the story's end
    const auto& origenes = h.Origenes();
    // The origins are sorted by where they start. With stretches starting at 0, 5 and 9 and a
    // range 6 to 9, upper_bound finds 9 and one step back gives 5, the stretch that holds position
    // 6. The lower_bound below then stops at 9, because the end is exclusive, so only the stretch
    // at 5 is read.
    auto it = std::upper_bound(origenes.begin(), origenes.end(), r.Start(),
                               [](long p, const TramoDeOrigen& t) { return p < t.inicio; });
    if (it != origenes.begin()) --it;
    auto hasta = std::lower_bound(it, origenes.end(), fin, [](const TramoDeOrigen& t, long p) { return t.inicio < p; });
    // The runs first; the marks are resolved only when there are none.
    Tramos tramos;
    tramos.reserve(static_cast<std::size_t>(hasta - it));
    pugi::xml_node padre, parrafo;  // a paragraph's runs mostly share their parent
    for (auto i = it; i != hasta; ++i) {
        if (!xml::EsLocal(i->nodo, "r")) continue;
        auto pa = i->nodo.parent();
        // The climb to the paragraph is repeated only when the parent changes, which keeps long
        // ranges with many runs cheap.
        if (pa != padre) {
            padre = pa;
            parrafo = ParrafoDe(pa);
        }
        tramos.push_back(res.Run(i->nodo, parrafo));
    }
    if (!tramos.empty()) return tramos;
    // Only marks are left. A paragraph mark is resolved with a null run against its own paragraph;
    // other origins add nothing, so the result can still be empty and the readers then answer
    // their mixed value.
    for (auto i = it; i != hasta; ++i) {
        if (xml::EsLocal(i->nodo, "p")) tramos.push_back(res.Run({}, i->nodo));
    }
    return tramos;
}

// One stack per paragraph, in the order given; TabStops and Borders depend on that order because
// they read the first one.
Tramos TramosDeParrafo(Document& doc, const std::vector<pugi::xml_node>& parrafos) {
    Tramos t;
    for (auto p : parrafos) t.push_back(doc.Resolver().Parrafo(p));
    return t;
}

std::vector<pugi::xml_node> ParrafosDe(const Range& r) {
    std::vector<pugi::xml_node> ps;
    auto coleccion = r.Paragraphs();
    // The collection counts from 1.
    for (long i = 1; i <= coleccion.Count(); ++i) ps.push_back(coleccion.Item(i).Xml());
    return ps;
}
}  // namespace

// ---------------------------------------------------------------- Range
Font Range::Font() const { return texto::Font(*doc_, TramosDeRun(*this)); }
ParagraphFormat Range::ParagraphFormat() const { return texto::ParagraphFormat(*doc_, TramosDeParrafo(*doc_, ParrafosDe(*this))); }
ListFormat Range::ListFormat() const {
    std::vector<pugi::xml_node> niveles;
    // One entry per paragraph, kept even when the node is null: TipoDeLista reads a null level as
    // no numbering, so a range that is partly a list comes out mixed.
    for (auto p : ParrafosDe(*this)) niveles.push_back(doc_->Resolver().NivelDeLista(p));
    return texto::ListFormat(*doc_, std::move(niveles));
}
ParagraphFormat Paragraph::Format() const { return texto::ParagraphFormat(*doc_, TramosDeParrafo(*doc_, {Xml()})); }

// ---------------------------------------------------------------- Font
Variant Font::Name() const {
    const auto& tema = doc_->Tema();
    // The highest layer that names a font decides; in it, a theme font wins
    // over the name written beside it. Each name is read where it stays (the
    // tree, the theme, the plane's reading) and copied once, into the answer.
    auto decide = [&](pugi::xml_node f) -> std::optional<std::string_view> {
        // Only the ascii slot of w:rFonts is read. An attribute that is empty counts as absent, so
        // the search goes on to the next layer down.
        if (!f) return std::nullopt;
        if (auto t = AtributoDe(f, "asciiTheme").value_or(""); !t.empty()) return tema.Fuente(t);
        if (auto n = AtributoDe(f, "ascii").value_or(""); !n.empty()) return n;
        return std::nullopt;
    };
    // Differing fonts answer an empty string here, not wdUndefined, since the property is a name.
    return Comun(
        tramos_,
        [&](const Capas& c) -> std::string_view {
            // The part's own layers are asked first, from the highest down, and the shared style
            // layers only when none of them names a font. The decrement inside the test lets the
            // unsigned index reach 0 without wrapping.
            for (std::size_t i = c.Propias(); i-- > 0;) {
                if (auto v = decide(c.HijoPropio(i, "rFonts"))) return *v;
            }
            if (const auto* plano = c.Compartido()) {
                // What the styles' layers decide, read once per set of styles.
                static const char kClave = 0;
                // The address of kClave is the key of this reading in the plane's cache; its value
                // plays no part. The reference is kept so that the result is stored in place.
                auto& leido = plano->Leido(&kClave);
                // An empty any means not read yet, while an any holding an empty optional means
                // read and no font found. A miss is thus remembered too, and the layers are not
                // walked again.
                if (!leido.has_value()) {
                    std::optional<std::string> v;
                    const auto& capas = plano->Capas();
                    for (auto it = capas.rbegin(); it != capas.rend() && !v; ++it) {
                        // The cache owns a copy of the name. The view returned below points into
                        // that copy, which outlasts the comparison in Comun.
                        if (auto d = decide(HijoL(*it, "rFonts"))) v = std::string(*d);
                    }
                    leido = std::move(v);
                }
                if (const auto* v = std::any_cast<std::optional<std::string>>(&leido); v && *v) return **v;
            }
            // The fallback when no layer names a font.
            return "Times New Roman";
        },
        Variant(""));
}

Variant Font::Size() const {
    // w:sz counts half-points: "24" is 12 points, and the default of 20 gives 10 points.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "sz", "val"), 20) / 2.0; });
}

// Each on/off member reads its own element through ActivadoEfectivo and answers -1 or 0, or
// wdUndefined when the parts differ. A new switch needs one more line in the list below and its
// declaration in the class.
#define TERVOXA_INTERRUPTOR(Miembro, elemento) \
    Variant Font::Miembro() const { \
        return Comun(tramos_, [](const Capas& c) { return Logico(ActivadoEfectivo(c, elemento)); }); \
    }
TERVOXA_INTERRUPTOR(Bold, "b")
TERVOXA_INTERRUPTOR(Italic, "i")
TERVOXA_INTERRUPTOR(StrikeThrough, "strike")
TERVOXA_INTERRUPTOR(DoubleStrikeThrough, "dstrike")
TERVOXA_INTERRUPTOR(Outline, "outline")
TERVOXA_INTERRUPTOR(Emboss, "emboss")
TERVOXA_INTERRUPTOR(Shadow, "shadow")
TERVOXA_INTERRUPTOR(Hidden, "vanish")
TERVOXA_INTERRUPTOR(SmallCaps, "smallCaps")
TERVOXA_INTERRUPTOR(AllCaps, "caps")
TERVOXA_INTERRUPTOR(Engrave, "imprint")
#undef TERVOXA_INTERRUPTOR

Variant Font::Underline() const {
    return Comun(tramos_, [](const Capas& c) {
        auto v = AtributoEfectivo(c, "u", "val");
        // No w:u value in the layers means no underline, whereas an unknown style name reads as
        // single.
        return v ? CodigoDeSubrayado(*v) : wdUnderlineNone;
    });
}

Variant Font::UnderlineColor() const {
    const auto* tema = &doc_->Tema();
    return Comun(tramos_, [tema](const Capas& c) {
        auto u = Efectivo(c, "u");
        if (!u || (AtributoL(u, "color").empty() && AtributoL(u, "themeColor").empty())) return wdColorAutomatic;
        return ColorDe(u, tema);
    });
}

Variant Font::Color() const {
    const auto* tema = &doc_->Tema();
    return Comun(tramos_, [tema](const Capas& c) { return ColorDe(Efectivo(c, "color"), tema); });
}

Variant Font::Superscript() const {
    // An absent attribute compares unequal to the text, so ordinary baseline text answers 0
    // without a separate test. Subscript works the same way.
    return Comun(tramos_, [](const Capas& c) { return Logico(AtributoEfectivo(c, "vertAlign", "val") == "superscript"); });
}

Variant Font::Subscript() const {
    return Comun(tramos_, [](const Capas& c) { return Logico(AtributoEfectivo(c, "vertAlign", "val") == "subscript"); });
}

Variant Font::Spacing() const {
    // Twentieths of a point: "30" is 1.5 points, and negative values condense the text.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "val")) / 20.0; });
}

Variant Font::Scaling() const {
    // A percentage of the normal character width, so an absent value is 100 and not 0.
    return Comun(tramos_, [](const Capas& c) { return Entero(AtributoEfectivo(c, "w", "val"), 100); });
}

Variant Font::Position() const {
    // Half-points: "6" raises the text by 3 points, and a negative value lowers it.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "position", "val")) / 2.0; });
}

Variant Font::Kerning() const {
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "kern", "val")) / 2.0; });
}

Variant Font::Animation() const {
    return Comun(tramos_, [](const Capas& c) {
        static const std::map<std::string_view, long> kEfectos = {{"none", 0},        {"lights", 1},   {"blinkBackground", 2},
                                                             {"sparkle", 3},     {"antsBlack", 4}, {"antsRed", 5},
                                                             {"shimmer", 6}};
        auto v = AtributoEfectivo(c, "effect", "val");
        // The end iterator stands for an absent attribute as well as an unknown name, and both
        // read 0.
        auto it = v ? kEfectos.find(*v) : kEfectos.end();
        return it == kEfectos.end() ? 0L : it->second;
    });
}

// ---------------------------------------------------------------- ParagraphFormat
namespace {
// An indent attribute in its two spellings (w:left or w:start ...), in points.
double Sangria(const Capas& c, const char* nombre, const char* otro) {
    // Twentieths of a point: "720" is 36 points. The second spelling is asked only when the first
    // gives no value.
    if (auto v = AtributoEfectivo(c, "ind", nombre)) return std::atof(v->data()) / 20.0;
    return Numero(AtributoEfectivo(c, "ind", otro)) / 20.0;
}

// The first-line indent: the last layer that sets either firstLine or
// hanging decides (hanging is negative).
double PrimeraLinea(const Capas& c, const char* linea, const char* colgante, double divisor) {
    // Runs from the highest layer down. A layer whose w:ind sets neither attribute, for instance
    // only a left indent, does not end the search.
    for (std::size_t i = c.size(); i-- > 0;) {
        auto ind = HijoL(c[i], "ind");
        if (!ind) continue;
        // Hanging is tested first and so wins over a first-line indent in the same layer. "360"
        // with a divisor of 20 gives -18 points.
        if (auto h = AtributoL(ind, colgante); !h.empty()) return -std::atof(h.c_str()) / divisor;
        if (auto f = AtributoL(ind, linea); !f.empty()) return std::atof(f.c_str()) / divisor;
    }
    return 0;
}
}  // namespace

Variant ParagraphFormat::LeftIndent() const {
    return Comun(tramos_, [](const Capas& c) { return Sangria(c, "left", "start"); });
}
Variant ParagraphFormat::RightIndent() const {
    return Comun(tramos_, [](const Capas& c) { return Sangria(c, "right", "end"); });
}
Variant ParagraphFormat::FirstLineIndent() const {
    return Comun(tramos_, [](const Capas& c) { return PrimeraLinea(c, "firstLine", "hanging", 20.0); });
}
Variant ParagraphFormat::CharacterUnitLeftIndent() const {
    // Hundredths of a character: "150" is 1.5 characters.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "ind", "leftChars")) / 100.0; });
}
Variant ParagraphFormat::CharacterUnitRightIndent() const {
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "ind", "rightChars")) / 100.0; });
}
Variant ParagraphFormat::CharacterUnitFirstLineIndent() const {
    // The same search as FirstLineIndent over the character-based attributes; a hanging "200"
    // gives -2 characters.
    return Comun(tramos_, [](const Capas& c) { return PrimeraLinea(c, "firstLineChars", "hangingChars", 100.0); });
}
Variant ParagraphFormat::SpaceBefore() const {
    // Twentieths of a point: "120" is 6 points.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "before")) / 20.0; });
}
Variant ParagraphFormat::SpaceAfter() const {
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "after")) / 20.0; });
}

namespace {
// For switches written as an attribute and not as an element of their own. An absent attribute is
// off, and so is a value other than the three listed.
bool InterruptorDeAtributo(const Capas& c, const char* elemento, const char* atributo) {
    auto v = AtributoEfectivo(c, elemento, atributo);
    return v && (*v == "1" || *v == "true" || *v == "on");
}
}  // namespace

Variant ParagraphFormat::SpaceBeforeAuto() const {
    return Comun(tramos_, [](const Capas& c) { return Logico(InterruptorDeAtributo(c, "spacing", "beforeAutospacing")); });
}
Variant ParagraphFormat::SpaceAfterAuto() const {
    return Comun(tramos_, [](const Capas& c) { return Logico(InterruptorDeAtributo(c, "spacing", "afterAutospacing")); });
}

Variant ParagraphFormat::LineSpacingRule() const {
    return Comun(tramos_, [](const Capas& c) {
        auto regla = AtributoEfectivo(c, "spacing", "lineRule").value_or("auto");
        // The rule is settled before the amount is looked at, because 240 means a single line only
        // under "auto"; under the other two rules it is 12 points.
        if (regla == "exact") return wdLineSpaceExactly;
        if (regla == "atLeast") return wdLineSpaceAtLeast;
        long linea = Entero(AtributoEfectivo(c, "spacing", "line"), 240);
        // The named rules need an exact match: 360 is one and a half lines, while 276 (1.15 lines)
        // reads as a multiple.
        return linea == 240   ? wdLineSpaceSingle
               : linea == 360 ? wdLineSpace1pt5
               : linea == 480 ? wdLineSpaceDouble
                              : wdLineSpaceMultiple;
    });
}

// One division serves both units because 240ths of a 12-point line and twentieths of a point scale
// alike: 276 gives 13.8 points, which is 1.15 times 12.
Variant ParagraphFormat::LineSpacing() const {
    // Twentieths of a point for exact and at-least spacing; for multiples,
    // 240ths of a line, which is 12 points the line.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "line"), 240) / 20.0; });
}

Variant ParagraphFormat::LineUnitBefore() const {
    // Hundredths of a line: "50" is half a line.
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "beforeLines")) / 100.0; });
}
Variant ParagraphFormat::LineUnitAfter() const {
    return Comun(tramos_, [](const Capas& c) { return Numero(AtributoEfectivo(c, "spacing", "afterLines")) / 100.0; });
}

Variant ParagraphFormat::Alignment() const {
    return Comun(tramos_, [](const Capas& c) {
        // The "start" and "end" spellings share the codes of left and right, and "both" is
        // justified text. An absent or unknown value reads left.
        static const std::map<std::string_view, long> kAlineaciones = {
            {"left", 0}, {"start", 0}, {"center", 1}, {"right", 2}, {"end", 2}, {"both", 3}, {"distribute", 4},
            {"mediumKashida", 5}, {"highKashida", 7}, {"lowKashida", 8}, {"thaiDistribute", 9}};
        auto v = AtributoEfectivo(c, "jc", "val");
        auto it = v ? kAlineaciones.find(*v) : kAlineaciones.end();
        return it == kAlineaciones.end() ? wdAlignParagraphLeft : it->second;
    });
}

// The paragraph counterpart of the font macro, over the paragraphs' layers. The name can be reused
// because the earlier definition was removed after the font members.
#define TERVOXA_INTERRUPTOR(Miembro, elemento) \
    Variant ParagraphFormat::Miembro() const { \
        return Comun(tramos_, [](const Capas& c) { return Logico(ActivadoEfectivo(c, elemento)); }); \
    }
TERVOXA_INTERRUPTOR(WidowControl, "widowControl")
TERVOXA_INTERRUPTOR(KeepWithNext, "keepNext")
TERVOXA_INTERRUPTOR(KeepTogether, "keepLines")
TERVOXA_INTERRUPTOR(PageBreakBefore, "pageBreakBefore")
TERVOXA_INTERRUPTOR(NoLineNumber, "suppressLineNumbers")
TERVOXA_INTERRUPTOR(MirrorIndents, "mirrorIndents")
TERVOXA_INTERRUPTOR(NoSpaceBetweenParagraphsOfSameStyle, "contextualSpacing")
#undef TERVOXA_INTERRUPTOR

Variant ParagraphFormat::Hyphenation() const {
    // The element states that hyphenation is suppressed, so the answer is its negation.
    return Comun(tramos_, [](const Capas& c) { return Logico(!ActivadoEfectivo(c, "suppressAutoHyphens")); });
}

Variant ParagraphFormat::OutlineLevel() const {
    return Comun(tramos_, [](const Capas& c) {
        // The file counts levels from 0 and the object model from 1: "2" reads as level 3. The
        // default of 9 falls outside 0 to 8 and so gives body text.
        long v = Entero(AtributoEfectivo(c, "outlineLvl", "val"), 9);
        return v >= 0 && v <= 8 ? v + 1 : wdOutlineLevelBodyText;
    });
}

Variant ParagraphFormat::TextboxTightWrap() const {
    return Comun(tramos_, [](const Capas& c) {
        static const std::map<std::string_view, long> kModos = {
            {"none", 0}, {"allLines", 1}, {"firstAndLastLine", 2}, {"firstLineOnly", 3}, {"lastLineOnly", 4}};
        auto v = AtributoEfectivo(c, "textboxTightWrap", "val");
        auto it = v ? kModos.find(*v) : kModos.end();
        return it == kModos.end() ? 0L : it->second;
    });
}

TabStops ParagraphFormat::TabStops() const {
    static const std::map<std::string, long> kAlineaciones = {
        {"left", wdAlignTabLeft},       {"start", wdAlignTabLeft}, {"center", wdAlignTabCenter},
        {"right", wdAlignTabRight},     {"end", wdAlignTabRight},  {"decimal", wdAlignTabDecimal},
        {"bar", wdAlignTabBar},         {"num", wdAlignTabList}};
    static const std::map<std::string, long> kRellenos = {
        {"none", 0}, {"dot", 1}, {"hyphen", 2}, {"underscore", 3}, {"heavy", 4}, {"middleDot", 5}};
    // The map keeps the stops in order of position and holds one per position, so a higher layer
    // replaces a lower one's stop at the same place.
    std::map<long, TabStop> paradas;  // by position in twips
    // Stops are lists and have no mixed value, so the first paragraph answers for the whole range.
    if (!tramos_.empty()) {
        const auto& capas = tramos_.front();
        // Layers go from the lowest up, the reverse of the other readers, because stops add up. A
        // style with stops at 720 and 1440 under a paragraph that clears 720 and adds 2160 leaves
        // 1440 and 2160, that is 72 and 108 points.
        for (std::size_t i = 0; i < capas.size(); ++i) {
            for (auto tab : xml::HijosL(HijoL(capas[i], "tabs"), "tab")) {
                long pos = std::atol(AtributoL(tab, "pos").c_str());
                auto val = AtributoL(tab, "val");
                // A clear removes the stop that lower layers set at exactly this position; where
                // there is none it does nothing.
                if (val == "clear") {
                    paradas.erase(pos);
                    continue;
                }
                auto a = kAlineaciones.find(val);
                auto r = kRellenos.find(AtributoL(tab, "leader"));
                // An unknown alignment reads left and an unknown or absent leader reads 0, so the
                // stop itself is kept.
                paradas.insert_or_assign(pos, TabStop(pos / 20.0, a == kAlineaciones.end() ? wdAlignTabLeft : a->second,
                                                      r == kRellenos.end() ? 0 : r->second));
            }
        }
    }
    std::vector<TabStop> v;
    for (auto& [pos, t] : paradas) v.push_back(t);
    return texto::TabStops(std::move(v));
}

TabStop TabStops::Item(long i) const {
    // The index counts from 1; one outside the collection raises the run-time error before the
    // vector is touched.
    if (i < 1 || i > Count()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return paradas_[static_cast<std::size_t>(i - 1)];
}

Borders ParagraphFormat::Borders() const {
    std::array<pugi::xml_node, 6> bordes{};
    // The order here is the index order of Borders::Item, 1 for top to 6 for bar, and
    // OutsideLineWidth and Shadow count on the first four being the outer sides. kOtros must stay
    // aligned with it; "" means the side has no second spelling.
    static const char* kLados[] = {"top", "left", "bottom", "right", "between", "bar"};
    static const char* kOtros[] = {"", "start", "", "end", "", ""};
    if (!tramos_.empty()) {
        const auto& capas = tramos_.front();
        for (std::size_t i = 0; i < 6; ++i) {
            // Each side is searched on its own from the highest layer down and stops at its first
            // hit. A paragraph that sets only its top border therefore keeps the bottom one of its
            // style.
            for (std::size_t k = capas.size(); k-- > 0 && !bordes[i];) {
                auto pbdr = HijoL(capas[k], "pBdr");
                bordes[i] = HijoL(pbdr, kLados[i]);
                if (!bordes[i] && *kOtros[i]) bordes[i] = HijoL(pbdr, kOtros[i]);
            }
        }
    }
    return texto::Borders(bordes, &doc_->Tema());
}

// ---------------------------------------------------------------- Borders
Border Borders::Item(long i) const {
    // The object model's border constants are negative (-1 for top, -3 for bottom), so either sign
    // reaches the same side.
    if (i < 0) i = -i;
    if (i < 1 || i > 6) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return Border(bordes_[static_cast<std::size_t>(i - 1)], tema_);
}

long Borders::OutsideLineWidth() const {
    // A side without a visible border counts as width 0, so three lines of equal width and one
    // missing side answer wdUndefined.
    long ancho = Item(1).LineWidth();
    for (long i = 2; i <= 4; ++i) {
        if (Item(i).LineWidth() != ancho) return wdUndefined;
    }
    return ancho;
}

bool Borders::Shadow() const {
    // One shadowed outer side is enough; the between and bar borders are not asked.
    for (long i = 1; i <= 4; ++i) {
        if (Item(i).Shadow()) return true;
    }
    return false;
}

bool Border::Visible() const { return LineStyle() != 0; }

long Border::LineStyle() const {
    static const std::map<std::string, long> kEstilos = {
        {"none", 0},     {"nil", 0},         {"single", 1},          {"dotted", 2},           {"dashSmallGap", 3},
        {"dashed", 4},   {"dotDash", 5},     {"dotDotDash", 6},      {"double", 7},           {"triple", 8},
        {"thinThickSmallGap", 9}, {"thickThinSmallGap", 10}, {"thinThickThinSmallGap", 11},
        {"thinThickMediumGap", 12}, {"thickThinMediumGap", 13}, {"thinThickThinMediumGap", 14},
        {"thinThickLargeGap", 15}, {"thickThinLargeGap", 16}, {"thinThickThinLargeGap", 17}, {"wave", 18},
        {"doubleWave", 19}, {"dashDotStroked", 20}, {"threeDEmboss", 21}, {"threeDEngrave", 22},
        {"outset", 23},  {"inset", 24},      {"thick", 1}};
    // No element means no border, which is also what "none" and "nil" read.
    if (!borde_) return 0;
    auto it = kEstilos.find(AtributoL(borde_, "val"));
    // An unknown style still draws something, so it reads as a single line and keeps the border
    // visible.
    return it == kEstilos.end() ? 1 : it->second;
}

// The width stays in the file's eighths of a point: "4" is half a point. The visibility test comes
// first so that a "none" border with a leftover size reads 0.
long Border::LineWidth() const { return Visible() ? std::atol(AtributoL(borde_, "sz").c_str()) : 0; }

long Border::Color() const { return ColorDe(borde_, tema_); }

bool Border::Shadow() const {
    auto v = AtributoL(borde_, "shadow");
    return v == "1" || v == "true" || v == "on";
}

// ---------------------------------------------------------------- lists
long TipoDeLista(pugi::xml_node nivel) {
    // The tests run from the most specific to the general: no level, bullet, no visible number,
    // then outline or simple numbering.
    if (!nivel) return wdListNoNumbering;
    auto formato = AtributoL(HijoL(nivel, "numFmt"), "val");
    if (formato == "bullet") return wdListBullet;
    // A "none" format whose level text is not empty still shows that text, so it goes on to the
    // tests below.
    if (formato == "none" && AtributoL(HijoL(nivel, "lvlText"), "val").empty()) return wdListNoNumbering;
    // Numbering that shows the numbers of higher levels ("%1.%2.") is outline numbering.
    long ilvl = std::atol(AtributoL(nivel, "ilvl").c_str());
    auto texto = AtributoL(HijoL(nivel, "lvlText"), "val");
    // Writing the bound as i + 1 < size() keeps the look-ahead inside the text and also holds for
    // an empty one.
    for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
        // Placeholders count levels from 1 and ilvl from 0. At ilvl 1, "%1.%2." has a "%1", and 0
        // < 1 makes it outline; "%2." alone gives 1 < 1, which fails, and stays simple. The top
        // level can never be outline.
        if (texto[i] == '%' && texto[i + 1] >= '1' && texto[i + 1] <= '9' && texto[i + 1] - '1' < ilvl) {
            return wdListOutlineNumbering;
        }
    }
    return wdListSimpleNumbering;
}

// Compares kinds and not lists: paragraphs of two separate bulleted lists still read as bullets,
// while a bullet next to plain text reads wdUndefined.
long ListFormat::ListType() const {
    std::optional<long> comun;
    for (auto n : niveles_) {
        long t = TipoDeLista(n);
        if (!comun) comun = t;
        else if (*comun != t) return wdUndefined;
    }
    // Without paragraphs the answer is no numbering, unlike the Comun readers, which give the
    // mixed value.
    return comun.value_or(wdListNoNumbering);
}

}  // namespace tervoxa::texto
