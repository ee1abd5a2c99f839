/*
 * Presents the drawings of a document's main story as shapes, whether they are DrawingML frames
 * (anchor, inline) or VML. Document::Dibujos collects one record for each drawing through
 * Recolector and keeps them; the collections copy or filter those records, and a Shape reads its
 * properties from the XML node of its record when asked. Most Shape methods branch on d_.vml,
 * because the two formats store the same facts in different places. ShapeRange depends on what
 * Shape::Select last left in the document. Lengths are reported in points.
 */
#include "office/text/formas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "office/text/colores_de_tema.hpp"
#include "office/text/falla.hpp"
#include "office/text/mixto.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/formas.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::BuscarL;
using xml::HijoL;
using xml::HijosL;
using xml::Local;

namespace {
constexpr double kEmu = 12700.0;  // EMU per point
constexpr char32_t kObjeto = 1;


bool EsFormaVml(pugi::xml_node n) {
    // shapetype is not in the list: it often precedes the shape inside a pict and only defines an
    // outline, so it must be passed over.
    static const std::string_view kFormas[] = {"shape", "rect", "roundrect", "oval", "line", "polyline",
                                               "curve", "arc", "image", "group"};
    auto l = Local(n);
    return std::find(std::begin(kFormas), std::end(kFormas), l) != std::end(kFormas);
}

// The declarations of a VML style attribute ("position:absolute;margin-left:10pt").
std::string Estilo(pugi::xml_node n, std::string_view propiedad) {
    auto estilo = AtributoL(n, "style");
    std::size_t i = 0;
    while (i < estilo.size()) {
        auto fin = estilo.find(';', i);
        // The last declaration may come without its semicolon.
        if (fin == std::string::npos) fin = estilo.size();
        auto decl = std::string_view(estilo).substr(i, fin - i);
        auto dos = decl.find(':');
        if (dos != std::string_view::npos) {
            auto nombre = decl.substr(0, dos);
            while (!nombre.empty() && nombre.front() == ' ') nombre.remove_prefix(1);
            while (!nombre.empty() && nombre.back() == ' ') nombre.remove_suffix(1);
            // The whole name must match, so asking for "left" does not pick up "margin-left". The
            // first match wins, and an absent property gives an empty string.
            if (nombre == propiedad) {
                auto v = decl.substr(dos + 1);
                while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
                return std::string(v);
            }
        }
        i = fin + 1;
    }
    return "";
}

// A CSS length in points: pt, in, cm, mm, px; a bare number is pixels.
std::optional<double> Longitud(const std::string& v) {
    // Only an empty text gives nullopt, which lets callers fall back to a default; a text with no
    // number in it reads as 0.
    if (v.empty()) return std::nullopt;
    char* fin = nullptr;
    double n = std::strtod(v.c_str(), &fin);
    // What strtod left unread has to be exactly the unit.
    std::string_view u(fin);
    if (u == "pt") return n;
    if (u == "in") return n * 72;
    if (u == "cm") return n * 72 / 2.54;
    if (u == "mm") return n * 72 / 25.4;
    if (u == "pc") return n * 12;
    // 96 pixels make an inch of 72 points, hence 72 / 96 = 0.75: "100px" and "100" are both 75
    // points. An unknown unit is taken the same way.
    return n * 0.75;
}

// --- the drawings' records ------------------------------------------------------------------------
// The main story's drawings, from the elements its walk found.
struct Recolector {
    Document& doc;
    const Historia& principal;
    std::vector<Dibujo> flotantes, enLinea;

    // The first place in its paragraph of the run that holds `n`; the
    // paragraph's start when the run has no place of its own (a floating
    // drawing's, a hidden run), and 0 outside the story's paragraphs.
    long Posicion(pugi::xml_node n, long parrafo) const {
        if (parrafo < 0) return 0;
        const auto& par = principal.Parrafos()[static_cast<std::size_t>(parrafo)];
        pugi::xml_node run;
        for (; n && n != par.nodo; n = n.parent()) {
            // Climbing from the drawing to the paragraph, the first run met is the innermost one,
            // and it is kept.
            if (!run && xml::EsLocal(n, "r")) run = n;
        }
        long inicio = par.inicio, fin = par.fin;
        const auto& origenes = principal.Origenes();
        // Needs the stretches sorted by start. With stretches at 0, 12 and 30 and a paragraph that
        // starts at 15, upper_bound lands on 30 and the step back gives 12, the stretch that
        // covers the paragraph's start.
        auto t = std::upper_bound(origenes.begin(), origenes.end(), inicio,
                                  [](long p, const TramoDeOrigen& o) { return p < o.inicio; });
        if (t != origenes.begin()) --t;
        for (; t != origenes.end() && t->inicio < fin; ++t) {
            // A stretch that began before the paragraph is clipped to the paragraph's start.
            if (t->nodo == run) return std::max(t->inicio, inicio);
        }
        return inicio;
    }

    // Both lists keep the order in which the story's walk found the drawings, and the indexes of
    // the collections follow it.
    void Agregar(Dibujo d) { (d.enLinea ? enLinea : flotantes).push_back(std::move(d)); }

    void Leer(const DibujoDeHistoria& h) {
        auto c = h.nodo;
        if (xml::EsLocal(c, "drawing")) {
            for (auto k = c.first_child(); k; k = k.next_sibling()) {
                auto lk = Local(k);
                if (lk == "anchor" || lk == "inline") {
                    // The frame is recorded and not the drawing element around it, since docPr,
                    // extent and the positions are children of the frame.
                    Agregar({k, doc.ParteDocumento(), Posicion(c, h.parrafo), lk == "inline", false, {}});
                }
            }
            return;
        }
        // <w:pict> or <w:object>: a VML shape.
        pugi::xml_node forma;
        for (auto k : c.children()) {
            // Only the first shape is recorded; a VML group is one record, and GroupItems opens
            // it.
            if (EsFormaVml(k)) {
                forma = k;
                break;
            }
        }
        if (!forma) return;
        // VML has no separate element for floating shapes: only an absolute position makes one,
        // and anything else, no position included, is inline.
        bool flota = Estilo(forma, "position") == "absolute";
        // The OLEObject is a sibling of the shape, not a child, so it has to be picked up here; it
        // is null for a shape without an object.
        Agregar({forma, doc.ParteDocumento(), Posicion(c, h.parrafo), !flota, true, HijoL(c, "OLEObject")});
    }
};

// Joins the paragraphs with '\r' and puts none after the last: "a" and "b" give "a\rb". HasText
// and TextRange rely on this for shapes whose text is a txBody.
std::string TextoDeCuerpo(pugi::xml_node cuerpo) {
    std::string t;
    bool primero = true;
    for (auto p : HijosL(cuerpo, "p")) {
        if (!primero) t += '\r';
        primero = false;
        for (auto r : p.children()) {
            // A field (fld) keeps its displayed text in a t of its own, just as a run does.
            if (Local(r) != "r" && Local(r) != "fld") continue;
            for (auto x : HijosL(r, "t")) t += x.text().get();
        }
    }
    return t;
}

// The colour of a DrawingML colour element's parent (<a:solidFill> ...).
ColorFormat ColorDrawing(Document& doc, pugi::xml_node relleno) {
    ColorFormat c;
    // The kinds of colour are tried in turn; a parent that has none of them gives a default
    // ColorFormat.
    if (auto s = HijoL(relleno, "srgbClr")) {
        c.RGB = xml::ColorDeArgb(AtributoL(s, "val")).value_or(0);
    } else if (auto e = HijoL(relleno, "schemeClr")) {
        auto nombre = AtributoL(e, "val");
        static const std::pair<std::string_view, std::string_view> kAlias[] = {
            {"tx1", "text1"}, {"bg1", "background1"}, {"tx2", "text2"}, {"bg2", "background2"},
            {"dk1", "dark1"}, {"lt1", "light1"},      {"dk2", "dark2"}, {"lt2", "light2"},
            {"hlink", "hyperlink"}, {"folHlink", "followedHyperlink"}};
        // The short scheme names are turned into the long ones before the theme is asked; a name
        // without an alias, such as "accent1", stays as it is.
        std::string tema = nombre;
        for (auto [a, b] : kAlias) {
            if (a == nombre) tema = b;
        }
        c.ObjectThemeColor = IndiceDeColorDeTema(tema);
        double mod = 1, off = 0;
        if (auto m = HijoL(e, "lumMod")) mod = std::atof(AtributoL(m, "val").c_str()) / 100000.0;
        if (auto o = HijoL(e, "lumOff")) off = std::atof(AtributoL(o, "val").c_str()) / 100000.0;
        // An offset means lighter and takes precedence; a factor alone means darker. lumMod 40000
        // with lumOff 60000 gives 0.6, and lumMod 75000 alone gives 0.75 - 1 = -0.25.
        double t = off > 0 ? off : (mod < 1 ? mod - 1 : 0);
        c.TintAndShade = std::round(t * 100) / 100;
        auto base = doc.Tema().Color(tema).value_or(0);
        c.RGB = c.TintAndShade == 0 ? base : xml::AplicarTinte(base, c.TintAndShade);
    } else if (auto sys = HijoL(relleno, "sysClr")) {
        // The system colour's own code comes first; lastClr, the value saved with the file, serves
        // when the name has no code.
        c.RGB = CodigoDeColorDeSistema(AtributoL(sys, "val"))
                    .value_or(xml::ColorDeArgb(AtributoL(sys, "lastClr")).value_or(0));
    } else if (auto p = HijoL(relleno, "prstClr")) {
        c.RGB = AtributoL(p, "val") == "white" ? 0xFFFFFF : 0;
    }
    return c;
}

// A VML colour ("#FFC000", "red", "fill darken(118)"): its value; a
// system colour ("background") its code.
long ColorVml(const std::string& v, long siNo) {
    if (v.empty()) return siNo;
    // Takes just the six digits, because a theme index may follow them: "#FFC000 [3207]" becomes
    // "FFC000".
    auto hex = v.front() == '#' ? v.substr(1, 6) : v;
    if (auto c = xml::ColorDeArgb(hex); c && hex.size() == 6) return *c;
    // Red sits in the lowest byte of these values, so red is 0x0000FF and blue 0xFF0000.
    static const std::pair<std::string_view, long> kNombres[] = {
        {"black", 0}, {"white", 0xFFFFFF}, {"red", 0x0000FF}, {"green", 0x008000}, {"blue", 0xFF0000},
        {"yellow", 0x00FFFF}, {"gray", 0x808080}, {"silver", 0xC0C0C0}, {"navy", 0x800000}};
    // Only the first word is looked up: "red [3]" is found as "red".
    auto nombre = v.substr(0, v.find(' '));
    if (auto c = CodigoDeColorDeSistema(nombre)) return *c;
    for (auto [n, c] : kNombres) {
        if (n == nombre) return c;
    }
    return siNo;
}

// The preset shadow of an outer shadow by the quarter it is cast to:
// 'Sombra 2' falls to the lower right.
long TipoDeSombra(double grados) {
    // The inner fmod keeps the sign of its argument, so 360 is added and the result reduced again:
    // -45 becomes 315, which gives type 3. Angles run clockwise from the right, since y grows
    // downwards.
    grados = std::fmod(std::fmod(grados, 360.0) + 360.0, 360.0);
    if (grados < 90) return 2;
    if (grados < 180) return 1;
    if (grados < 270) return 4;
    return 3;
}
}  // namespace

const DibujosDelDocumento& Document::Dibujos() {
    const auto& principal = Principal();
    // Built on first use and kept, so later calls return the same records. The reference returned
    // is good only while dibujos_ holds that object.
    if (!dibujos_) {
        Recolector r{*this, principal, {}, {}};
        for (const auto& h : principal.Dibujos()) r.Leer(h);
        dibujos_ = std::make_shared<const DibujosDelDocumento>(DibujosDelDocumento{std::move(r.flotantes), std::move(r.enLinea)});
    }
    return *dibujos_;
}

// Returns a copy, so the callers below can move records out of it without emptying the ones the
// document keeps.
std::vector<Dibujo> DibujosDe(Document& doc, bool enLinea) {
    const auto& d = doc.Dibujos();
    return enLinea ? d.enLinea : d.flotantes;
}

// ---------------------------------------------------------------- collections
Shapes Document::Shapes() { return texto::Shapes(*this, DibujosDe(*this, false)); }
Shapes Document::InlineShapes() { return texto::Shapes(*this, DibujosDe(*this, true)); }

Shapes Range::InlineShapes() const {
    std::vector<Dibujo> t;
    for (auto& d : DibujosDe(*doc_, true)) {
        // An empty range is widened to one position, so that a caret just before a drawing finds
        // it: with both ends at 5, the drawing at 5 is taken and one at 6 is not.
        if (d.posicion >= inicio_ && d.posicion < std::max(fin_, inicio_ + 1)) t.push_back(std::move(d));
    }
    return texto::Shapes(*doc_, std::move(t));
}

Shapes Selection::InlineShapes() const { return Range().InlineShapes(); }

ShapeRange Selection::ShapeRange() const {
    auto& elegidas = doc_->FormasSeleccionadas();
    std::vector<Dibujo> t;
    // The chosen shapes count only while the selection is still where Shape::Select left it; once
    // it has moved, the result is empty.
    if (elegidas.donde == doc_->Seleccion()) {
        // Floating shapes come first and inline ones after, in the order of the records and not in
        // the order of elegidas.nodos.
        for (bool enLinea : {false, true}) {
            for (auto& d : DibujosDe(*doc_, enLinea)) {
                if (std::find(elegidas.nodos.begin(), elegidas.nodos.end(), d.nodo) != elegidas.nodos.end()) {
                    t.push_back(std::move(d));
                }
            }
        }
    }
    return texto::ShapeRange(*doc_, std::move(t));
}

Shape Shapes::Item(long i) const {
    // Indexes count from 1: Item(1) is dibujos_[0], and 0 fails like an index past the end.
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return Shape(*doc_, dibujos_[static_cast<std::size_t>(i - 1)]);
}

Shape Shapes::Item(std::string_view nombre) const {
    for (const auto& d : dibujos_) {
        Shape s(*doc_, d);
        // Names are compared without regard to case, and the first of several equal names is
        // returned.
        if (UCase(s.Name()) == UCase(nombre)) return s;
    }
    FallaMiembroInexistente();
}

GroupShapes::GroupShapes(std::vector<Shape> formas) : formas_(std::move(formas)) {}

long GroupShapes::Count() const { return static_cast<long>(formas_.size()); }

// The reference points into this collection and must not outlive it; Shapes and ShapeRange build a
// new Shape instead.
const Shape& GroupShapes::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return formas_[static_cast<std::size_t>(i - 1)];
}

Shape ShapeRange::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return Shape(*doc_, dibujos_[static_cast<std::size_t>(i - 1)]);
}

namespace {
template <class T, class F>
T ComunDe(const ShapeRange& r, T mixto, F valor) {
    // No shapes at all is an error, not a mixed value, so callers can tell the two apart.
    if (r.Count() == 0) Falla(err::ObjetoNoEstablecido, "La selección no contiene ninguna forma.");
    ValorComun<T> c;
    // Stops as soon as two shapes differ, since nothing after that can change the answer: with
    // Left at 10 and then 24, the result is wdUndefined.
    for (long i = 1; i <= r.Count() && !c.mixto; ++i) c.Ver(valor(r.Item(i)));
    return c.O(mixto, mixto);
}
}  // namespace

double ShapeRange::Left() const { return ComunDe<double>(*this, wdUndefined, [](const Shape& s) { return s.Left(); }); }
double ShapeRange::Top() const { return ComunDe<double>(*this, wdUndefined, [](const Shape& s) { return s.Top(); }); }
long ShapeRange::RelativeHorizontalPosition() const {
    return ComunDe<long>(*this, wdUndefined, [](const Shape& s) { return s.RelativeHorizontalPosition(); });
}
long ShapeRange::RelativeVerticalPosition() const {
    return ComunDe<long>(*this, wdUndefined, [](const Shape& s) { return s.RelativeVerticalPosition(); });
}
ShadowFormat ShapeRange::Shadow() const {
    ShadowFormat f;
    // Type and Visible are compared separately: shapes that all have a shadow, cast to different
    // sides, give a mixed Type and still a Visible of -1.
    f.Type = ComunDe<long>(*this, msoShadowMixed, [](const Shape& s) { return s.Shadow().Type; });
    f.Visible = ComunDe<long>(*this, wdUndefined, [](const Shape& s) { return s.Shadow().Visible; });
    return f;
}

// ---------------------------------------------------------------- Shape
pugi::xml_node Shape::Grafico() const {
    // Null for VML, which leaves Uri empty; HasChart and GroupItems can therefore ask for the kind
    // without testing the format first.
    if (d_.vml) return {};
    return HijoL(HijoL(d_.nodo, "graphic"), "graphicData");
}

std::string Shape::Uri() const {
    auto uri = AtributoL(Grafico(), "uri");
    auto barra = uri.rfind('/');
    // Only the last segment matters: a uri that ends in "/chart" gives "chart". One without a
    // slash is returned whole.
    return barra == std::string::npos ? uri : uri.substr(barra + 1);
}

// The shape inside the frame: <wps:wsp>, <pic:pic>, <wpg:wgp>; a group's
// or a SmartArt drawing's own shapes are their own frames.
pugi::xml_node Shape::Forma() const {
    auto l = Local(d_.nodo);
    if (d_.vml || (l != "anchor" && l != "inline")) return d_.nodo;
    // The first child is taken whatever its name; Type and AutoShapeType tell a group or a picture
    // by that name.
    return Grafico().first_child();
}

pugi::xml_node Shape::SpPr() const { return HijoL(Forma(), "spPr"); }

std::string Shape::Name() const {
    if (d_.vml) return AtributoL(d_.nodo, "id");
    // The frame's own name goes before that of the picture or shape inside it, which can differ.
    // Members of a group have no docPr and are named by their cNvPr.
    if (auto pr = HijoL(d_.nodo, "docPr")) return AtributoL(pr, "name");
    return AtributoL(BuscarL(d_.nodo, "cNvPr"), "name");
}

std::string Shape::AlternativeText() const {
    if (d_.vml) return AtributoL(d_.nodo, "alt");
    if (auto pr = HijoL(d_.nodo, "docPr")) return AtributoL(pr, "descr");
    return AtributoL(BuscarL(d_.nodo, "cNvPr"), "descr");
}

long Shape::Type() const {
    // Inline and floating shapes are numbered from two separate sets of constants, so this has to
    // be decided before anything else.
    if (d_.enLinea) {
        if (d_.ole) {
            return AtributoL(d_.ole, "Type") == "Link" ? wdInlineShapeLinkedOLEObject : wdInlineShapeEmbeddedOLEObject;
        }
        auto u = Uri();
        if (u == "chart") return wdInlineShapeChart;
        if (u == "diagram") return wdInlineShapeSmartArt;
        if (u == "wordprocessingCanvas") return wdInlineShapeLockedCanvas;
        // Whatever has no inline type of its own, such as a text box or a VML shape without an
        // object, counts as a picture.
        return wdInlineShapePicture;
    }
    if (d_.vml) {
        if (d_.ole) return AtributoL(d_.ole, "Type") == "Link" ? msoLinkedOLEObject : msoEmbeddedOLEObject;
        // The order decides when a shape has several of these children: textpath goes before
        // textbox, and textbox before imagedata.
        if (HijoL(d_.nodo, "textpath")) return msoTextEffect;
        if (HijoL(d_.nodo, "textbox")) return msoTextBox;
        if (HijoL(d_.nodo, "imagedata")) return msoPicture;
        if (Local(d_.nodo) == "group") return msoGroup;
        return msoAutoShape;
    }
    auto l = Local(Forma());
    auto u = Uri();
    // Charts, diagrams and canvases are known by the uri of the graphic; the tests after these go
    // by the shape's element.
    if (u == "chart") return msoChart;
    if (u == "diagram") return msoSmartArt;
    if (u == "wordprocessingCanvas") return msoCanvas;
    if (l == "wgp" || l == "grpSp") return msoGroup;
    if (l == "pic") return msoPicture;
    // A box is known by its text content or, when it has none, by the txBox mark.
    if (HijoL(Forma(), "txbx") || AtributoL(HijoL(Forma(), "cNvSpPr"), "txBox") == "1") return msoTextBox;
    if (HijoL(HijoL(Forma(), "spPr"), "custGeom")) return msoFreeform;
    return msoAutoShape;
}

long Shape::AutoShapeType() const {
    if (d_.vml) {
        auto spt = AtributoL(d_.nodo, "spt");
        if (spt.empty()) {
            // type="#_x0000_t185" names the shape type by its number.
            auto tipo = AtributoL(d_.nodo, "type");
            auto t = tipo.rfind("_t");
            if (t != std::string::npos) spt = tipo.substr(t + 2);
        }
        auto l = Local(d_.nodo);
        // With no number in spt or in type, the element's own name decides.
        if (spt.empty()) return l == "oval" ? 9 : l == "roundrect" ? 5 : 1;
        return xml::TipoDeAutoformaVml(std::atol(spt.c_str()));
    }
    auto l = Local(Forma());
    // A group has no single outline, and neither does a frame without a graphic: both give -2.
    if (l == "wgp" || l == "grpSp" || (!Grafico() && (Local(d_.nodo) == "anchor" || Local(d_.nodo) == "inline"))) {
        return -2;
    }
    auto geo = HijoL(SpPr(), "prstGeom");
    // Without a preset outline, a picture is still given a type, and any other shape is reported
    // as not a primitive one.
    if (!geo) return l == "pic" ? 1 : xml::kAutoformaNoPrimitiva;
    return xml::TipoDeAutoforma(AtributoL(geo, "prst"));
}

namespace {
// The code travels in the same double as a distance, so callers of Left and Top tell an alignment
// by its value. An unknown word gives the near edge of its axis.
double CodigoDeAlineacion(const std::string& a, bool horizontal) {
    if (a == "left") return wdShapeLeft;
    if (a == "right") return wdShapeRight;
    if (a == "top") return wdShapeTop;
    if (a == "bottom") return wdShapeBottom;
    if (a == "center") return wdShapeCenter;
    if (a == "inside") return wdShapeInside;
    if (a == "outside") return wdShapeOutside;
    return horizontal ? wdShapeLeft : wdShapeTop;
}

double Posicion(pugi::xml_node n, bool vml, bool horizontal) {
    if (vml) {
        auto a = Estilo(n, horizontal ? "mso-position-horizontal" : "mso-position-vertical");
        // An alignment word wins over the margins; "absolute" means a measured distance and goes
        // on to them.
        if (!a.empty() && a != "absolute") return CodigoDeAlineacion(a, horizontal);
        // A margin of 0 counts as given. Only a missing one leads on to left or top, and 0 is the
        // last resort.
        return Longitud(Estilo(n, horizontal ? "margin-left" : "margin-top"))
            .value_or(Longitud(Estilo(n, horizontal ? "left" : "top")).value_or(0));
    }
    auto pos = HijoL(n, horizontal ? "positionH" : "positionV");
    if (auto a = HijoL(pos, "align")) return CodigoDeAlineacion(a.text().get(), horizontal);
    // The offset is stored in EMU: 914400 / 12700 = 72 points, one inch.
    if (auto o = HijoL(pos, "posOffset")) return std::atof(o.text().get()) / kEmu;
    return 0;
}

long Relativa(pugi::xml_node n, bool vml, bool horizontal) {
    std::string desde;
    if (vml) {
        desde = Estilo(n, horizontal ? "mso-position-horizontal-relative" : "mso-position-vertical-relative");
        // VML's own words are first turned into those of DrawingML, so that the comparisons below
        // serve both formats.
        if (desde == "text") desde = horizontal ? "column" : "paragraph";
        if (desde == "char") desde = "character";
        if (desde.empty()) desde = horizontal ? "column" : "paragraph";
    } else {
        desde = AtributoL(HijoL(n, horizontal ? "positionH" : "positionV"), "relativeFrom");
    }
    // margin and page have the same code on both axes, so they are settled before the axes part.
    if (desde == "margin") return 0;
    if (desde == "page") return 1;
    if (horizontal) {
        if (desde == "column") return wdRelativeHorizontalPositionColumn;
        if (desde == "character") return wdRelativeHorizontalPositionCharacter;
        if (desde == "leftMargin") return wdRelativeHorizontalPositionLeftMarginArea;
        if (desde == "rightMargin") return wdRelativeHorizontalPositionRightMarginArea;
        if (desde == "insideMargin") return wdRelativeHorizontalPositionInnerMarginArea;
        if (desde == "outsideMargin") return wdRelativeHorizontalPositionOuterMarginArea;
        // Also the answer when there is no base at all, as for an inline frame, which has no
        // positionH; the vertical axis ends likewise with the paragraph.
        return wdRelativeHorizontalPositionColumn;
    }
    if (desde == "paragraph") return wdRelativeVerticalPositionParagraph;
    if (desde == "line") return wdRelativeVerticalPositionLine;
    if (desde == "topMargin") return wdRelativeVerticalPositionTopMarginArea;
    if (desde == "bottomMargin") return wdRelativeVerticalPositionBottomMarginArea;
    if (desde == "insideMargin") return wdRelativeVerticalPositionInnerMarginArea;
    if (desde == "outsideMargin") return wdRelativeVerticalPositionOuterMarginArea;
    return wdRelativeVerticalPositionParagraph;
}
}  // namespace

// An inline shape stands in the text like a character, so it has no offset of its own.
double Shape::Left() const { return d_.enLinea ? 0 : Posicion(d_.nodo, d_.vml, true); }
double Shape::Top() const { return d_.enLinea ? 0 : Posicion(d_.nodo, d_.vml, false); }
long Shape::RelativeHorizontalPosition() const { return Relativa(d_.nodo, d_.vml, true); }
long Shape::RelativeVerticalPosition() const { return Relativa(d_.nodo, d_.vml, false); }

namespace {
// Being noreturn, it lets Tamano end a branch without inventing a size.
[[noreturn]] void SinTamano(const std::string& nombre) {
    Falla(err::DefinidoPorAplicacion, "La forma '" + nombre + "' no tiene tamaño en el archivo.");
}
}  // namespace

// The size the drawing's extent (or a grouped shape's transform, or a
// legacy shape's style) gives; none is a damaged file.
double Shape::Tamano(bool ancho) const {
    if (d_.vml) {
        if (auto v = Longitud(Estilo(d_.nodo, ancho ? "width" : "height"))) return *v;
        SinTamano(Name());
    }
    auto ext = HijoL(d_.nodo, "extent");
    if (!ext) ext = HijoL(HijoL(SpPr(), "xfrm"), "ext");
    auto v = AtributoL(ext, ancho ? "cx" : "cy");
    if (v.empty()) SinTamano(Name());
    // Both the extent and the transform are in EMU: a cx of 1828800 gives 144 points.
    return std::atof(v.c_str()) / kEmu;
}

double Shape::Width() const { return Tamano(true); }
double Shape::Height() const { return Tamano(false); }

FillFormat Shape::Fill() const {
    FillFormat f;
    // White stays as the back colour unless a gradient, a pattern or a VML color2 gives another.
    f.BackColor.RGB = 0xFFFFFF;
    if (d_.vml) {
        // VML shapes are filled unless they say otherwise, and with white when no colour is given.
        f.Visible = AtributoL(d_.nodo, "filled") == "f" || AtributoL(d_.nodo, "filled") == "false" ? 0 : -1;
        f.ForeColor.RGB = ColorVml(AtributoL(d_.nodo, "fillcolor"), 0xFFFFFF);
        f.BackColor.RGB = ColorVml(AtributoL(HijoL(d_.nodo, "fill"), "color2"), 0xFFFFFF);
        return f;
    }
    auto pr = SpPr();
    if (auto s = HijoL(pr, "solidFill")) {
        f.Visible = -1;
        f.ForeColor = ColorDrawing(*doc_, s);
    } else if (auto g = HijoL(pr, "gradFill")) {
        f.Visible = -1;
        // FillFormat has room for two colours, so the first and last stops stand for the gradient
        // and those between are dropped. A single stop gives the same colour twice.
        auto paradas = HijosL(HijoL(g, "gsLst"), "gs");
        if (!paradas.empty()) {
            f.ForeColor = ColorDrawing(*doc_, paradas.front());
            f.BackColor = ColorDrawing(*doc_, paradas.back());
        }
    } else if (auto p = HijoL(pr, "pattFill")) {
        f.Visible = -1;
        f.ForeColor = ColorDrawing(*doc_, HijoL(p, "fgClr"));
        f.BackColor = ColorDrawing(*doc_, HijoL(p, "bgClr"));
    } else if (HijoL(pr, "blipFill")) {
        // A picture fill is visible but has no colour to report, so both colours keep their
        // starting values.
        f.Visible = -1;
    } else if (!HijoL(pr, "noFill")) {
        // The shape style's fill, when it names one.
        auto ref = HijoL(HijoL(Forma(), "style"), "fillRef");
        // Index 0 means the style sets no fill. The colour is the one written inside the
        // reference; the theme's fill that idx points to is not read. A noFill in the shape itself
        // does not get this far.
        if (ref && AtributoL(ref, "idx") != "0") {
            f.Visible = -1;
            f.ForeColor = ColorDrawing(*doc_, ref);
        }
    }
    return f;
}

LineFormat Shape::Line() const {
    LineFormat f;
    if (d_.vml) {
        // VML outlines are drawn unless switched off, in black and 0.75 points wide by default.
        f.Visible = AtributoL(d_.nodo, "stroked") == "f" || AtributoL(d_.nodo, "stroked") == "false" ? 0 : -1;
        f.ForeColor.RGB = ColorVml(AtributoL(d_.nodo, "strokecolor"), 0);
        f.Weight = Longitud(AtributoL(d_.nodo, "strokeweight")).value_or(0.75);
        return f;
    }
    auto ln = HijoL(SpPr(), "ln");
    if (auto s = HijoL(ln, "solidFill")) {
        f.Visible = -1;
        f.ForeColor = ColorDrawing(*doc_, s);
    } else if (!HijoL(ln, "noFill")) {
        auto ref = HijoL(HijoL(Forma(), "style"), "lnRef");
        // Also reached when ln exists but only sets a width, so such a line still takes its colour
        // from the style.
        if (ref && AtributoL(ref, "idx") != "0") {
            f.Visible = -1;
            f.ForeColor = ColorDrawing(*doc_, ref);
        }
    }
    auto w = AtributoL(ln, "w");
    // Without a width, a visible line is 0.75 points (9525 EMU) and a hidden one 0; a w of 12700
    // gives 1 point.
    f.Weight = w.empty() ? (f.Visible ? 0.75 : 0) : std::atof(w.c_str()) / kEmu;
    return f;
}

ShadowFormat Shape::Shadow() const {
    ShadowFormat f;
    if (d_.vml) {
        auto s = HijoL(d_.nodo, "shadow");
        auto on = AtributoL(s, "on");
        // A shadow element without the on attribute counts as shown.
        if (!s || on == "f" || on == "false") return f;
        auto offset = AtributoL(s, "offset");
        auto coma = offset.find(',');
        // Each half that is missing counts as 2 points. "3pt,-3pt" gives an angle of -45 degrees
        // and so type 3; no offset at all gives 2 and 2, which is 45 degrees and type 2.
        double x = Longitud(offset.substr(0, coma)).value_or(2);
        double y = coma == std::string::npos ? 2 : Longitud(offset.substr(coma + 1)).value_or(2);
        f.Visible = -1;
        f.Type = TipoDeSombra(std::atan2(y, x) * 180 / M_PI);
        return f;
    }
    auto sombra = HijoL(HijoL(SpPr(), "effectLst"), "outerShdw");
    if (!sombra) return f;
    f.Visible = -1;
    // dir is in 60000ths of a degree: 2700000 is 45 degrees, type 2. Without dir the angle is 0,
    // which also falls in that quarter.
    f.Type = TipoDeSombra(std::atof(AtributoL(sombra, "dir").c_str()) / 60000.0);
    return f;
}

PictureFormat Shape::PictureFormat() const {
    // Qualified because inside Shape the plain name means this method and not the type.
    texto::PictureFormat f;
    pugi::xml_node blip = d_.vml ? HijoL(d_.nodo, "imagedata") : BuscarL(Forma(), "blip");
    if (d_.vml) {
        // gain and blacklevel as the legacy picture controls store them.
        auto negro = AtributoL(blip, "blacklevel");
        if (!negro.empty()) f.Brightness = 0.5 + std::atof(negro.c_str()) / 2;
        return f;
    }
    if (auto lum = HijoL(blip, "lum")) {
        // The file runs from -100000 to 100000 with 0 as unchanged, while the result runs from 0
        // to 1 with 0.5 as unchanged: 40000 gives 0.5 + 0.2 = 0.7.
        f.Brightness = 0.5 + std::atof(AtributoL(lum, "bright").c_str()) / 200000.0;
        f.Contrast = 0.5 + std::atof(AtributoL(lum, "contrast").c_str()) / 200000.0;
    }
    // The newer picture effects spell the same in their own element.
    if (auto ef = BuscarL(blip, "brightnessContrast")) {
        f.Brightness = 0.5 + std::atof(AtributoL(ef, "bright").c_str()) / 200000.0;
        f.Contrast = 0.5 + std::atof(AtributoL(ef, "contrast").c_str()) / 200000.0;
    }
    return f;
}

TextEffectFormat Shape::TextEffect() const {
    TextEffectFormat f;
    if (d_.vml) {
        auto camino = HijoL(d_.nodo, "textpath");
        if (!camino) return f;
        f.Text = AtributoL(camino, "string");
        auto spt = AtributoL(d_.nodo, "spt");
        // The number is found as in AutoShapeType: from spt or, failing that, from the end of the
        // type reference.
        if (spt.empty()) {
            auto tipo = AtributoL(d_.nodo, "type");
            auto t = tipo.rfind("_t");
            if (t != std::string::npos) spt = tipo.substr(t + 2);
        }
        f.PresetShape = xml::EfectoDeTextoVml(std::atol(spt.c_str()));
        return f;
    }
    auto warp = BuscarL(Forma(), "prstTxWarp");
    if (!warp) return f;
    f.PresetShape = xml::EfectoDeTexto(AtributoL(warp, "prst"));
    if (auto txbx = BuscarL(Forma(), "txbxContent")) {
        f.Text = DesdeUtf32(doc_->HistoriaDe(txbx).Texto());
        // The mark that closes the last paragraph is not part of the wording; those between
        // paragraphs stay.
        if (!f.Text.empty() && f.Text.back() == '\r') f.Text.pop_back();
    }
    return f;
}

texto::TextFrame Shape::TextFrame() const {
    auto forma = Forma();
    pugi::xml_node historia = d_.vml ? HijoL(HijoL(forma, "textbox"), "txbxContent") : HijoL(HijoL(forma, "txbx"), "txbxContent");
    // A text box of the document keeps its text in txbxContent, a story with positions of its own;
    // shapes of a diagram's drawing keep it in txBody. TextFrame looks at the story first and at
    // the body only when there is none.
    pugi::xml_node cuerpo = HijoL(forma, "txBody");
    return texto::TextFrame(*doc_, historia, cuerpo, d_.parte);
}

bool TextFrame::HasText() const {
    if (historia_) {
        for (char32_t c : doc_->HistoriaDe(historia_, parte_).Texto()) {
            // Paragraph marks (13) and cell marks (7) are not text, so a box with only empty
            // paragraphs has none.
            if (c != 13 && c != 7) return true;
        }
        return false;
    }
    return !TextoDeCuerpo(cuerpo_).empty() && TextoDeCuerpo(cuerpo_).find_first_not_of('\r') != std::string::npos;
}

Range TextFrame::ContainingRange() const {
    // Only a story has positions, so a shape whose text is a txBody fails here although TextRange
    // can read it.
    if (!historia_) Falla(err::ObjetoNoEstablecido, "La forma no tiene un cuadro de texto.");
    const auto& h = doc_->HistoriaDe(historia_, parte_);
    // The positions count from the start of this box's own story and cannot be compared with those
    // of the main one.
    return texto::Range(*doc_, 0, h.Largo(), historia_);
}

std::string TextFrame::TextRange() const {
    if (historia_) {
        auto t = DesdeUtf32(doc_->HistoriaDe(historia_, parte_).Texto());
        // Drops the closing mark so that a story ends as TextoDeCuerpo does, without one.
        if (!t.empty() && t.back() == '\r') t.pop_back();
        return t;
    }
    return TextoDeCuerpo(cuerpo_);
}

GroupShapes Shape::GroupItems() const {
    std::vector<Shape> t;
    // A lambda cannot call itself by name here, so it receives itself as self and must hand it on
    // at each level.
    auto agregar = [&](pugi::xml_node n, const std::string& parte, int profundidad, auto&& self) -> void {
        if (profundidad > 64) return;  // groups nested deeper only a hostile file has
        for (auto c : n.children()) {
            auto l = Local(c);
            // Nested groups are flattened: their shapes join the same list and the inner group
            // itself is not an item.
            if (l == "grpSp") self(c, parte, profundidad + 1, self);
            else if (l == "wsp" || l == "sp" || l == "pic" || l == "cxnSp" || l == "graphicFrame") {
                // Members take the group's position and are marked as floating, so Type answers
                // with the constants of floating shapes even when the group is inline. parte must
                // be the part the node comes from, since text frames and relations are resolved
                // against it.
                t.emplace_back(*doc_, Dibujo{c, parte, d_.posicion, false, false, {}});
            }
        }
    };
    if (Uri() == "diagram") {
        // The shapes the editor drew for the diagram: its drawing part.
        auto& p = doc_->Paquete();
        auto ids = HijoL(Grafico(), "relIds");
        std::optional<std::string> dibujo;
        // Two steps lead to the drawing: the dm relation gives the data part, and the dataModelExt
        // in it names the drawing. That second identifier belongs to the relations of the part
        // holding the diagram, hence d_.parte again and not the data part.
        if (auto datos = xml::ParteDeRelacion(p, d_.parte, AtributoL(ids, "dm")); datos && p.Existe(*datos)) {
            auto ext = BuscarL(p.Xml(*datos).document_element(), "dataModelExt");
            if (ext) dibujo = xml::ParteDeRelacion(p, d_.parte, AtributoL(ext, "relId"));
        }
        // Only when the data names no drawing is it looked for by the kind of relation.
        if (!dibujo) dibujo = xml::ParteRelacionada(p, d_.parte, "diagramDrawing");
        if (!dibujo || !p.Existe(*dibujo)) Falla(err::DefinidoPorAplicacion, "El diagrama no tiene las formas dibujadas.");
        agregar(HijoL(p.Xml(*dibujo).document_element(), "spTree"), *dibujo, 0, agregar);
        return GroupShapes(std::move(t));
    }
    auto forma = Forma();
    if (d_.vml && Local(forma) == "group") {
        for (auto c : forma.children()) {
            // Unlike the DrawingML groups above, a nested VML group stays a single item, and its
            // own GroupItems opens it.
            if (EsFormaVml(c)) t.emplace_back(*doc_, Dibujo{c, d_.parte, d_.posicion, false, true, {}});
        }
        return GroupShapes(std::move(t));
    }
    if (Local(forma) != "wgp" && Local(forma) != "grpSp") {
        Falla(13, "Esta forma no es un grupo.");
    }
    agregar(forma, d_.parte, 0, agregar);
    return GroupShapes(std::move(t));
}

texto::OLEFormat Shape::OLEFormat() const {
    // Only a pict or object element that holds an OLEObject sets this, so DrawingML frames and
    // members of groups fail here.
    if (!d_.ole) Falla(err::LlamadaNoValida, "La forma no es un objeto incrustado.");
    return texto::OLEFormat(*doc_, d_.ole, d_.nodo, d_.parte);
}

bool Shape::HasChart() const { return Uri() == "chart"; }

Range Shape::Range() const {
    // An inline drawing takes up one character, so its range is that character; a floating one
    // takes up none and gives an empty range at its recorded place.
    return texto::Range(*doc_, d_.posicion, d_.enLinea ? d_.posicion + 1 : d_.posicion);
}

void Shape::Select() const {
    // The text selection has to move first: donde must record where it ended up, because
    // ShapeRange compares the two. Recorded before the move, it would no longer match and the
    // shape would not appear as selected.
    auto r = Range();
    r.Select();
    auto& elegidas = doc_->FormasSeleccionadas();
    // Replaces any earlier choice, so one shape at a time is selected this way.
    elegidas.nodos = {d_.nodo};
    elegidas.donde = doc_->Seleccion();
}

// ---------------------------------------------------------------- OLEFormat
std::string OLEFormat::ProgId() const { return AtributoL(ole_, "ProgID"); }
bool OLEFormat::DisplayAsIcon() const { return AtributoL(ole_, "DrawAspect") == "Icon"; }

}  // namespace tervoxa::texto
