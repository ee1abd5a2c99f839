// Fill and line of a shape: its own properties, else those of the
// placeholders it inherits from, else its style's references into the
// theme's format scheme (phClr taking the reference's colour), else none.
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::HijoL;
using xml::Local;

// A colour over text runs finds its targets at write time through RellenosDeTramos, which may
// split runs and add properties. Other colours ask the callback they were built with. Either way
// the document changes when a colour is assigned, not when one is read.
std::vector<pugi::xml_node> ColorFormat::Destino() const { return tramos_ ? RellenosDeTramos(*tramos_) : destino_(); }

// Writes the same colour to each target node, then updates the copy held here. tema_ goes to 0
// because an explicit RGB value replaces a theme reference.
void ColorFormat::RGB(long color) {
    for (auto n : Destino()) EscribirColor(n, color);
    rgb_ = color;
    tema_ = 0;
}

void ColorFormat::ObjectThemeColor(long numero) {
    for (auto n : Destino()) EscribirColorDeTema(n, numero);
    tema_ = numero;
}

namespace {

// Looks among direct children and ignores the prefix. A null shape node has no children, so the
// result is null and later lookups on it also come back null.
pugi::xml_node SpPr(pugi::xml_node forma) {
    for (auto h : forma.children())
        if (Local(h) == "spPr") return h;
    return {};
}

// For writers: makes the element at its place in the shape's child order, with the shape's own
// prefix. Readers use SpPr instead, so asking for a property adds nothing to the XML.
pugi::xml_node SpPrCreado(const Shape& s) {
    if (auto n = SpPr(s.Xml())) return n;
    return xml::HijoEnOrden(s.Xml(), "spPr", OrdenDeForma(), xml::PrefijoDe(s.Xml()));
}

// Fills and lines belong to the drawing namespace while spPr takes the shape's prefix, so the
// prefix is looked up by namespace instead of copied from the parent.
std::string PrefijoA(pugi::xml_node n) { return xml::PrefijoDeclarado(n, xml::kNsA, "a:"); }

// Serves spPr and ln alike, since both hold their fill as a direct child. The first match in
// document order is taken.
pugi::xml_node RellenoDe(pugi::xml_node n) {
    for (auto h : n.children())
        if (EsRelleno(Local(h))) return h;
    return {};
}

// The style reference `nombre` ("fillRef", "lnRef") of the shape or the
// placeholders it inherits from.
pugi::xml_node Referencia(const Shape& s, const char* nombre) {
    // The chain is walked from the shape outwards, so the nearest style that has the reference
    // wins, even if its index is 0.
    for (auto f : s.Cadena())
        if (auto r = HijoL(HijoL(f, "style"), nombre)) return r;
    return {};
}

// Entry `idx` (from 1) of a list of the theme's format scheme.
pugi::xml_node EntradaDeTema(pugi::xml_node tema, const char* lista, long idx) {
    // Counting starts at 1: idx 2 gives the second child. An idx of 0, a negative one or one past
    // the end matches nothing and gives null, as does a theme without the list.
    auto l = HijoL(HijoL(HijoL(tema, "themeElements"), "fmtScheme"), lista);
    long i = 0;
    for (auto h : l.children())
        if (++i == idx) return h;
    return {};
}

struct Resuelto {
    pugi::xml_node elemento;               // the fill or the line, null for none
    std::optional<ColorResuelto> estilo;   // the reference's colour for phClr
    // Set when useBgFill decides the fill. elemento stays null in that case, so callers must test
    // this before they read a null element as no fill.
    bool fondo = false;
    bool propio = false;                   // the shape's own
};

// The first answer in the chain wins and the style reference is consulted last. estilo is
// therefore set only when the fill comes from the theme, where phClr needs a colour to stand for.
Resuelto RellenoResuelto(const Shape& s, const Colores& colores) {
    Resuelto r;
    auto cadena = s.Cadena();
    for (std::size_t i = 0; i < cadena.size(); ++i) {
        // Tested before the fill at the same level, so a shape marked to show the background does
        // so even when its spPr also holds a fill.
        if (std::string_view(cadena[i].attribute("useBgFill").as_string()) == "1") {
            r.fondo = true;
            r.propio = i == 0;
            return r;
        }
        if (auto f = RellenoDe(SpPr(cadena[i]))) {
            r.elemento = f;
            r.propio = i == 0;
            return r;
        }
    }
    if (auto ref = Referencia(s, "fillRef")) {
        long idx = ref.attribute("idx").as_int();
        // Indexes from 1001 count in the background list: 1003 is its third entry, while 2 is the
        // second entry of the ordinary fills. Index 0 leaves elemento null, which reads as no
        // fill.
        if (idx >= 1001) r.elemento = EntradaDeTema(colores.tema, "bgFillStyleLst", idx - 1000);
        else if (idx >= 1) r.elemento = EntradaDeTema(colores.tema, "fillStyleLst", idx);
        if (auto c = ElementoDeColor(ref)) r.estilo = ResolverColor(colores, c);
    }
    return r;
}

// A container without a colour element gives a default ColorResuelto. The reference's colour is
// passed along so that a phClr inside a theme entry can be resolved.
ColorResuelto ColorEn(const Colores& colores, pugi::xml_node contenedor, const Resuelto& r) {
    auto c = ElementoDeColor(contenedor);
    if (!c) return {};
    return ResolverColor(colores, c, r.estilo);
}

// The stops come in document order, so front and back are the first and last written, whatever
// their positions say. A null or stopless gradient gives an empty list, which callers check before
// taking either.
std::vector<pugi::xml_node> Paradas(pugi::xml_node degradado) { return xml::HijosL(HijoL(degradado, "gsLst"), "gs"); }

}  // namespace

// ---------------------------------------------------------------- Fill
FillFormat::FillFormat(const Shape& s) : forma_(std::make_shared<const Shape>(s)) {}

// Anything not recognised, including no fill at all, reports solid, so Visible is what tells a
// filled shape from an empty one.
long FillFormat::Type() const {
    auto r = RellenoResuelto(*forma_, ColoresDe(forma_->Parent(), forma_->Parte()));
    if (r.fondo) return msoFillBackground;
    auto l = Local(r.elemento);
    if (l == "pattFill") return msoFillPatterned;
    if (l == "gradFill") return msoFillGradient;
    // Both kinds are blipFill; a tile child makes it a texture, its absence a picture.
    if (l == "blipFill") return HijoL(r.elemento, "tile") ? msoFillTextured : msoFillPicture;
    return msoFillSolid;
}

long FillFormat::Visible() const {
    auto r = RellenoResuelto(*forma_, ColoresDe(forma_->Parent(), forma_->Parte()));
    return (r.fondo || (r.elemento && Local(r.elemento) != "noFill")) ? msoTrue : msoFalse;
}

void FillFormat::Visible(long v) {
    // An explicit noFill is written because merely removing the fill would let a placeholder's or
    // the theme's show through. useBgFill goes too, as RellenoResuelto gives it precedence.
    if (v == 0) {
        auto spPr = SpPrCreado(*forma_);
        QuitarRellenos(spPr);
        xml::HijoEnOrden(spPr, "noFill", OrdenDeSpPr(), PrefijoA(spPr));
        forma_->Xml().remove_attribute("useBgFill");
    } else if (!Visible()) {
        Solid();
    }
}

void FillFormat::Solid() {
    auto colores = ColoresDe(forma_->Parent(), forma_->Parte());
    // Read before the edits below, since it resolves from the fill that is about to be removed.
    auto color = ForeColor().RGB();
    auto spPr = SpPrCreado(*forma_);
    // An own solid fill is kept as it is, so a theme colour in it is not flattened to RGB.
    if (Local(RellenoDe(spPr)) == "solidFill") return;
    QuitarRellenos(spPr);
    // The colour resolved earlier becomes a fixed RGB value of the shape's own, so an inherited
    // gradient turns into a solid fill of its first stop's colour.
    EscribirColor(xml::HijoEnOrden(spPr, "solidFill", OrdenDeSpPr(), PrefijoA(spPr)), color);
    forma_->Xml().remove_attribute("useBgFill");
}

// Reads through inheritance but hands back a callback that writes to the shape's own fill. The
// shared pointer is copied so that the callback can outlive this FillFormat.
ColorFormat FillFormat::ForeColor() const {
    auto colores = ColoresDe(forma_->Parent(), forma_->Parte());
    auto r = RellenoResuelto(*forma_, colores);
    auto l = Local(r.elemento);
    ColorResuelto c;
    if (l == "solidFill") c = ColorEn(colores, r.elemento, r);
    else if (l == "pattFill") c = ColorEn(colores, HijoL(r.elemento, "fgClr"), r);
    else if (l == "gradFill" && !Paradas(r.elemento).empty()) c = ColorEn(colores, Paradas(r.elemento).front(), r);
    auto forma = forma_;
    return ColorFormat(c.rgb, c.tema, [forma]() -> std::vector<pugi::xml_node> {
        auto spPr = SpPrCreado(*forma);
        auto propio = RellenoDe(spPr);
        // Writing looks at the shape's own fill, not the inherited one. An own gradient changes
        // its first stop and an own pattern its foreground. Otherwise a solidFill is made, even if
        // the colour read came from a placeholder's gradient.
        if (Local(propio) == "gradFill" && !Paradas(propio).empty()) return {Paradas(propio).front()};
        if (Local(propio) == "pattFill") return {xml::HijoEnOrden(propio, "fgClr", {"fgClr", "bgClr"}, PrefijoA(propio))};
        QuitarRellenos(spPr);
        forma->Xml().remove_attribute("useBgFill");
        return {xml::HijoEnOrden(spPr, "solidFill", OrdenDeSpPr(), PrefijoA(spPr))};
    });
}

ColorFormat FillFormat::BackColor() const {
    auto colores = ColoresDe(forma_->Parent(), forma_->Parte());
    auto r = RellenoResuelto(*forma_, colores);
    auto l = Local(r.elemento);
    // White is reported for fills that have no second colour, such as a solid one.
    ColorResuelto c{0xFFFFFF, 0};
    if (l == "pattFill") c = ColorEn(colores, HijoL(r.elemento, "bgClr"), r);
    else if (l == "gradFill" && !Paradas(r.elemento).empty()) c = ColorEn(colores, Paradas(r.elemento).back(), r);
    auto forma = forma_;
    return ColorFormat(c.rgb, c.tema, [forma]() -> std::vector<pugi::xml_node> {
        // Unlike ForeColor, this creates no fill: without an own gradient or pattern there is no
        // element to hold a background colour, so the write fails.
        auto propio = RellenoDe(SpPr(forma->Xml()));
        if (Local(propio) == "gradFill" && !Paradas(propio).empty()) return {Paradas(propio).back()};
        if (Local(propio) == "pattFill") return {xml::HijoEnOrden(propio, "bgClr", {"fgClr", "bgClr"}, PrefijoA(propio))};
        Falla(errp::AccionNoAdmitida, "BackColor: el relleno de la forma no tiene color de fondo propio.");
    });
}

// ---------------------------------------------------------------- Line
LineFormat::LineFormat(const Shape& s) : forma_(std::make_shared<const Shape>(s)) {}

namespace {

struct Linea {
    std::vector<pugi::xml_node> lineas;  // <a:ln> nearest first, the theme's last
    // The colour of the lnRef, for a phClr in the theme's line.
    std::optional<ColorResuelto> estilo;
    Colores colores;
};

// Gathers the lines instead of stopping at the first, because each property is inherited
// separately. An own ln that sets just the width still takes its fill from a placeholder or the
// theme.
Linea LineaDe(const Shape& s) {
    Linea l;
    l.colores = ColoresDe(s.Parent(), s.Parte());
    for (auto f : s.Cadena())
        if (auto ln = HijoL(SpPr(f), "ln")) l.lineas.push_back(ln);
    if (auto ref = Referencia(s, "lnRef")) {
        if (auto ln = EntradaDeTema(l.colores.tema, "lnStyleLst", ref.attribute("idx").as_int())) l.lineas.push_back(ln);
        if (auto c = ElementoDeColor(ref)) l.estilo = ResolverColor(l.colores, c);
    }
    return l;
}

pugi::xml_node RellenoDeLinea(const Linea& l) {
    for (auto ln : l.lineas)
        if (auto f = RellenoDe(ln)) return f;
    return {};
}

// The nearest line that carries the attribute wins. With w on the placeholder's ln and none on the
// shape's, the placeholder's width is returned.
pugi::xml_attribute AtributoDeLinea(const Linea& l, const char* nombre) {
    for (auto ln : l.lineas)
        if (auto a = ln.attribute(nombre)) return a;
    return {};
}

// For writers: makes spPr and ln when needed, so that a change stays on this shape and leaves its
// placeholders alone.
pugi::xml_node LineaPropia(const Shape& s) {
    auto spPr = SpPrCreado(s);
    return xml::HijoEnOrden(spPr, "ln", OrdenDeSpPr(), PrefijoA(spPr));
}

}  // namespace

long LineFormat::Visible() const {
    if (PincelDeTinta(*forma_)) return msoTrue;
    auto f = RellenoDeLinea(LineaDe(*forma_));
    return f && Local(f) != "noFill" ? msoTrue : msoFalse;
}

void LineFormat::Visible(long v) {
    auto ln = LineaPropia(*forma_);
    QuitarRellenos(ln);
    if (v == 0) {
        // An explicit noFill hides the line; an ln without a fill would inherit one.
        xml::HijoEnOrden(ln, "noFill", OrdenDeLn(), PrefijoA(ln));
    } else if (!Visible()) {
        EscribirColorDeTema(xml::HijoEnOrden(ln, "solidFill", OrdenDeLn(), PrefijoA(ln)), 13);
    }
}

// Widths are stored in EMU, 12700 to the point. Without a w in any line of the chain the width is
// 9525, which is 0.75 points.
double LineFormat::Weight() const {
    if (auto p = PincelDeTinta(*forma_)) return p->puntos;
    auto a = AtributoDeLinea(LineaDe(*forma_), "w");
    return PuntosDeEmu(a ? a.as_llong() : 9525);
}

void LineFormat::Weight(double puntos) { xml::PonerAtributo(LineaPropia(*forma_), "w", EmuDePuntos(puntos)); }

ColorFormat LineFormat::ForeColor() const {
    // The colour comes from the ink brush, and the callback names no nodes, so an assignment to
    // this ColorFormat writes nothing to the XML.
    if (auto p = PincelDeTinta(*forma_)) return ColorFormat(p->rgb, 0, [] { return std::vector<pugi::xml_node>{}; });
    auto l = LineaDe(*forma_);
    auto f = RellenoDeLinea(l);
    ColorResuelto c;
    if (Local(f) == "solidFill") c = ResolverColor(l.colores, ElementoDeColor(f), l.estilo);
    else if (Local(f) == "gradFill" && !Paradas(f).empty()) c = ResolverColor(l.colores, ElementoDeColor(Paradas(f).front()), l.estilo);
    auto forma = forma_;
    // Just the fill is replaced: the width and other attributes of the own ln stay.
    return ColorFormat(c.rgb, c.tema, [forma]() -> std::vector<pugi::xml_node> {
        auto ln = LineaPropia(*forma);
        QuitarRellenos(ln);
        return {xml::HijoEnOrden(ln, "solidFill", OrdenDeLn(), PrefijoA(ln))};
    });
}

// The dash is searched for apart from the fill and width, so it can come from a different ln than
// they do.
long LineFormat::DashStyle() const {
    for (auto ln : LineaDe(*forma_).lineas)
        if (auto d = HijoL(ln, "prstDash")) return NumeroDeGuion(d.attribute("val").as_string());
    return 1;
}

long LineFormat::InsetPen() const {
    // A missing algn reads as an empty string and so gives msoFalse.
    return std::string_view(AtributoDeLinea(LineaDe(*forma_), "algn").as_string()) == "in" ? msoTrue : msoFalse;
}

}  // namespace tervoxa::diapo
