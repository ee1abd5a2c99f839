/*
 * Reads and edits a worksheet's shapes directly in the XML of its drawing part: a Shape is a node
 * handle plus the name of that part, and its values are worked out from the XML on each call.
 * DibujoDe lists the top-level shapes, those of the part first and those kept in memory after
 * them, and caches the list until the object generation moves on. Positions and sizes pass through
 * CajaDe and PonerCaja, which convert between points, cell markers and EMU. Adding a shape follows
 * a fixed order: get or create the drawing part, take a free id, build the anchor, fill in the
 * element, mark the objects as changed.
 */
#include "office/sheet/formas.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/formas.hpp"

namespace tervoxa::hoja {

namespace {
constexpr double kEmu = 12700.0;  // EMU per point

// Decides which elements count as shapes everywhere here. It compares local names, so the
// namespace prefix a file uses does not matter, and siblings such as from, to or clientData are
// passed over.
bool EsForma(pugi::xml_node n) {
    auto l = Local(n);
    return l == "sp" || l == "pic" || l == "cxnSp" || l == "grpSp" || l == "graphicFrame";
}

bool EsAncla(pugi::xml_node n) {
    auto l = Local(n);
    return l == "twoCellAnchor" || l == "oneCellAnchor" || l == "absoluteAnchor";
}

// The anchors of a drawing, looking inside alternate-content wrappers.
void Anclas(pugi::xml_node padre, std::vector<pugi::xml_node>& v) {
    // Walks the siblings backwards with an explicit stack: the previous sibling is pushed before a
    // wrapper's content, so the content is finished first. Anchors A, wrapper(B, C), D are thus
    // collected as D, C, B, A.
    std::vector<pugi::xml_node> pila{padre.last_child()};
    while (!pila.empty()) {
        auto h = pila.back();
        pila.pop_back();
        if (!h) continue;
        pila.push_back(h.previous_sibling());
        if (h.type() != pugi::node_element) continue;
        if (EsAncla(h)) {
            v.push_back(h);
        } else if (Local(h) == "AlternateContent") {
            auto c = HijoL(h, "Choice");
            // One branch of the alternate content is read, Choice before Fallback. Both describe
            // the same object, so reading both would list it twice.
            if (!c) c = HijoL(h, "Fallback");
            if (c) pila.push_back(c.last_child());
        }
    }
    // Restores document order, on which shape indexes and the first match by name depend.
    std::reverse(v.begin(), v.end());
}

// A graphicFrame can hold other graphics too, so it counts as a chart only if a chart element sits
// under its graphicData.
bool TieneGrafico(pugi::xml_node forma) {
    if (Local(forma) != "graphicFrame") return false;
    return static_cast<bool>(HijoL(BuscarL(forma, "graphicData"), "chart"));
}

// Takes the first shape among the anchor's direct children. An anchor without one gives an empty
// node, which DibujoDe leaves out of the list.
pugi::xml_node FormaDeAncla(pugi::xml_node a) {
    for (auto h = a.first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && EsForma(h)) return h;
    }
    return {};
}

// The i-th shape of a drawing as last read.
Shape FormaDeLista(Worksheet& h, const Worksheet::Extra::Dibujo& d, std::size_t i) {
    // Indexes below enParte belong to the drawing part and carry its name. Later ones are the
    // in-memory shapes, built with an empty part name because they have no relations to resolve.
    return i < d.enParte ? Shape(h, d.formas[i], *d.parte) : Shape(h, d.formas[i], std::string());
}

// Each kind of shape names this element differently (nvSpPr, nvPicPr, nvCxnSpPr, nvGrpSpPr), so it
// is found by the two letters they share.
pugi::xml_node NoVisual(pugi::xml_node forma) {
    for (auto h = forma.first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && Local(h).substr(0, 2) == "nv") return h;
    }
    return {};
}

pugi::xml_node CNvPr(pugi::xml_node forma) { return HijoL(NoVisual(forma), "cNvPr"); }

// Groups keep their properties under another name than the other shapes. A graphicFrame normally
// has neither element, so callers must cope with an empty node.
pugi::xml_node Propiedades(pugi::xml_node forma) {
    return Local(forma) == "grpSp" ? HijoL(forma, "grpSpPr") : HijoL(forma, "spPr");
}

// The kind of shape a new shape of that geometry is named after.
std::string NombreDeGeometria(std::string_view prst) {
    if (prst == "rect") return "Rectángulo";
    if (prst == "ellipse") return "Elipse";
    if (prst == "roundRect") return "Rectángulo redondeado";
    if (prst.substr(0, 9) == "flowChart") return "Diagrama de flujo";
    return "Forma";
}

// A line's end that draws an arrow head (any type but "none").
bool ConFlecha(pugi::xml_node ln) {
    for (const char* extremo : {"headEnd", "tailEnd"}) {
        auto e = HijoL(ln, extremo);
        if (e && e.attribute("type") && std::string_view(e.attribute("type").as_string()) != "none") return true;
    }
    return false;
}

// The name of a shape: its own, or for a shape a file leaves unnamed (an
// editor may save one so), what the application calls it, its kind and its
// id less one as for a shape added here ("Conector recto de flecha 16").
std::string NombreDe(pugi::xml_node forma) {
    auto c = CNvPr(forma);
    std::string nombre = c.attribute("name").as_string();
    // A shape without cNvPr has no id to number a name with, so it stays unnamed.
    if (!nombre.empty() || !c) return nombre;
    const auto l = Local(forma);
    const auto pr = Propiedades(forma);
    const std::string_view prst = HijoL(pr, "prstGeom").attribute("prst").as_string();
    std::string clase;
    if (l == "pic") {
        clase = "Imagen";
    } else if (l == "grpSp") {
        clase = "Grupo";
    } else if (l == "graphicFrame") {
        // A shape whose geometry is a plain line is named as a connector even when it is stored as
        // an ordinary sp.
        clase = "Gráfico";
    } else if (l == "cxnSp" || prst == "line") {
        clase = prst.starts_with("bentConnector")     ? "Conector angular"
                : prst.starts_with("curvedConnector") ? "Conector curvado"
                                                      : "Conector recto";
        if (ConFlecha(HijoL(pr, "ln"))) clase += " de flecha";
    } else if (HijoL(NoVisual(forma), "cNvSpPr").attribute("txBox").as_bool()) {
        clase = "CuadroTexto";
    } else {
        clase = NombreDeGeometria(prst);
    }
    // An unnamed ellipse with id 5 is called "Elipse 4". The name is worked out on each call and
    // not written back to the XML.
    return clase + " " + std::to_string(c.attribute("id").as_int() - 1);
}

// A graphicFrame carries its transform as a direct child; the other kinds keep it inside their
// properties element.
pugi::xml_node Xfrm(pugi::xml_node forma) {
    if (Local(forma) == "graphicFrame") return HijoL(forma, "xfrm");
    return HijoL(Propiedades(forma), "xfrm");
}

// Empty for a member of a group, whose parent is the group itself. CajaDe, PonerCaja and Delete
// rely on this to tell members from shapes placed on the sheet.
pugi::xml_node Ancla(pugi::xml_node forma) {
    auto p = forma.parent();
    return EsAncla(p) ? p : pugi::xml_node();
}


// Prefix of DrawingML elements in the document holding `n`.
std::string PreA(pugi::xml_node n) { return PrefijoDeclarado(n, kNsA, "a:"); }


// The sequence in which the DrawingML schema wants the children of the shape properties. It goes
// to HijoEnOrden wherever a missing child may have to be created, since a child out of sequence
// makes the part invalid.
const std::vector<std::string_view>& OrdenSpPr() {
    static const std::vector<std::string_view> o = {"xfrm", "custGeom", "prstGeom", "noFill", "solidFill", "gradFill",
                                                   "blipFill", "pattFill", "grpFill", "ln", "effectLst", "effectDag",
                                                   "scene3d", "sp3d", "extLst"};
    return o;
}

long long Entero(pugi::xml_node n, const char* a) { return n.attribute(a).as_llong(); }

// Row (1-based) and offset in points for a distance from the top of the sheet.
std::pair<long, double> FilaDePunto(const Worksheet& h, double y) {
    // Adds up row heights until the next row would pass the point. The comparison is strict, so a
    // point on a border belongs to the row below: with rows of 15 points, 40 gives row 3 and
    // offset 10, and 30 gives row 3 and offset 0. A negative distance stays in row 1 with a
    // negative offset, and beyond the last row the whole excess goes into the offset.
    long f = 1;
    double top = 0;
    while (f < kMaxFilas) {
        double alto = h.AltoDeFila(f);
        if (top + alto > y) break;
        top += alto;
        ++f;
    }
    return {f, y - top};
}

// The same walk across column widths: with columns of 48 points, 100 gives column 3 and offset 4.
std::pair<long, double> ColumnaDePunto(const Worksheet& h, double x) {
    long c = 1;
    double left = 0;
    while (c < kMaxColumnas) {
        double ancho = h.AnchoDeColumna(c);
        if (left + ancho > x) break;
        left += ancho;
        ++c;
    }
    return {c, x - left};
}

// Markers count rows and columns from zero and hold offsets in EMU, so row 3 with 10 points is
// stored as row 2 and rowOff 127000. Existing children are reused; in a new marker they are
// appended in the order of the calls below, which is the order the schema requires.
void PonerMarcador(const Worksheet& h, pugi::xml_node m, double x, double y) {
    auto [c, dx] = ColumnaDePunto(h, x);
    auto [f, dy] = FilaDePunto(h, y);
    auto poner = [&](std::string_view local, long long v) {
        auto n = HijoL(m, local);
        if (!n) n = m.append_child((PrefijoDe(m) + std::string(local)).c_str());
        n.text().set(v);
    };
    poner("col", c - 1);
    poner("colOff", std::llround(dx * kEmu));
    poner("row", f - 1);
    poner("rowOff", std::llround(dy * kEmu));
}

// The inverse of PonerMarcador: the start of the cell plus the offset. A missing child reads as 0,
// so an empty marker stands for the top left corner of the sheet.
double PuntoDeMarcador(const Worksheet& h, pugi::xml_node m, bool vertical) {
    if (vertical) return h.TopDeFila(HijoL(m, "row").text().as_int() + 1) + HijoL(m, "rowOff").text().as_llong() / kEmu;
    return h.LeftDeColumna(HijoL(m, "col").text().as_int() + 1) + HijoL(m, "colOff").text().as_llong() / kEmu;
}

// A box in points. For a shape with an anchor it is measured from the top left of the sheet; for a
// member of a group, in the group's child space.
struct Caja {
    double x = 0, y = 0, w = 0, h = 0;
};

// Position and size can come from different places: the position from the anchor if there is one,
// the size from the shape's own transform if that has an extent. The anchor supplies the size only
// as a fallback.
Caja CajaDe(const Worksheet& h, pugi::xml_node forma) {
    Caja c;
    auto xf = Xfrm(forma);
    bool tieneXf = xf && HijoL(xf, "ext");
    auto a = Ancla(forma);
    if (a && Local(a) != "absoluteAnchor") {
        auto from = HijoL(a, "from");
        c.x = PuntoDeMarcador(h, from, false);
        c.y = PuntoDeMarcador(h, from, true);
        // Without an extent of its own the shape fills the space between its two markers: from at
        // 96 points and to at 240 give a width of 144.
        if (Local(a) == "twoCellAnchor" && !tieneXf) {
            auto to = HijoL(a, "to");
            c.w = PuntoDeMarcador(h, to, false) - c.x;
            c.h = PuntoDeMarcador(h, to, true) - c.y;
        } else if (Local(a) == "oneCellAnchor" && !tieneXf) {
            auto ext = HijoL(a, "ext");
            c.w = Entero(ext, "cx") / kEmu;
            c.h = Entero(ext, "cy") / kEmu;
        }
    } else if (a) {
        auto pos = HijoL(a, "pos");
        auto ext = HijoL(a, "ext");
        c.x = Entero(pos, "x") / kEmu;
        c.y = Entero(pos, "y") / kEmu;
        c.w = Entero(ext, "cx") / kEmu;
        c.h = Entero(ext, "cy") / kEmu;
    } else if (xf) {
        // A member of a group: its transform is in the group's child space.
        auto off = HijoL(xf, "off");
        c.x = Entero(off, "x") / kEmu;
        c.y = Entero(off, "y") / kEmu;
    }
    // The shape's own extent overrides the size of an absolute anchor, and is the one source of
    // size for a member of a group.
    if (tieneXf) {
        auto ext = HijoL(xf, "ext");
        c.w = Entero(ext, "cx") / kEmu;
        c.h = Entero(ext, "cy") / kEmu;
    }
    return c;
}

// Left (or top) edge alone, as CajaDe finds it.
double PosicionDe(const Worksheet& h, pugi::xml_node forma, bool vertical) {
    // These branches follow the same order as those of CajaDe but leave the size alone. A change
    // to where positions come from has to be made in both.
    auto a = Ancla(forma);
    if (a && Local(a) != "absoluteAnchor") return PuntoDeMarcador(h, HijoL(a, "from"), vertical);
    if (a) return Entero(HijoL(a, "pos"), vertical ? "y" : "x") / kEmu;
    if (auto xf = Xfrm(forma)) return Entero(HijoL(xf, "off"), vertical ? "y" : "x") / kEmu;
    return 0;
}

// Writes the box to the transform and to the anchor. CajaDe takes the position from one and the
// size from the other, so updating just one would make the shape read back with a mixed box.
void PonerCaja(Worksheet& h, pugi::xml_node forma, const Caja& c) {
    auto xf = Xfrm(forma);
    // A missing transform is created in the shape properties. A graphicFrame is left out because
    // its transform does not live there.
    if (!xf && Local(forma) != "graphicFrame") {
        auto pr = Propiedades(forma);
        if (pr) xf = HijoEnOrden(pr, "xfrm", OrdenSpPr(), PreA(forma));
    }
    if (xf) {
        // A transform without a prefix gives nothing to copy for its children, so the prefix
        // declared for DrawingML in the document is used instead.
        std::string pa = PrefijoDe(xf).empty() ? PreA(forma) : PrefijoDe(xf);
        auto off = HijoL(xf, "off");
        // off has to come before ext, hence the prepend here and the insertion after off below.
        if (!off) off = xf.prepend_child((pa + "off").c_str());
        auto ext = HijoL(xf, "ext");
        if (!ext) ext = xf.insert_child_after((pa + "ext").c_str(), off);
        for (auto [n, v] : {std::pair{"x", c.x}, std::pair{"y", c.y}}) {
            auto at = AtributoCreado(off, n);
            at.set_value(static_cast<long long>(std::llround(v * kEmu)));
        }
        for (auto [n, v] : {std::pair{"cx", c.w}, std::pair{"cy", c.h}}) {
            auto at = AtributoCreado(ext, n);
            // A negative width or height is stored as 0 in the transform, where an extent cannot
            // be negative.
            at.set_value(static_cast<long long>(std::llround(std::max(0.0, v) * kEmu)));
        }
    }
    auto a = Ancla(forma);
    // A member of a group has no anchor, so its transform is all there is to write.
    if (!a) return;
    if (Local(a) == "absoluteAnchor") {
        auto pos = HijoL(a, "pos");
        auto ext = HijoL(a, "ext");
        pos.attribute("x").set_value(static_cast<long long>(std::llround(c.x * kEmu)));
        pos.attribute("y").set_value(static_cast<long long>(std::llround(c.y * kEmu)));
        ext.attribute("cx").set_value(static_cast<long long>(std::llround(c.w * kEmu)));
        ext.attribute("cy").set_value(static_cast<long long>(std::llround(c.h * kEmu)));
        return;
    }
    // Both markers are recomputed even for a plain move, because the to marker would otherwise
    // stay behind and stretch the shape.
    PonerMarcador(h, HijoL(a, "from"), c.x, c.y);
    if (Local(a) == "twoCellAnchor") {
        PonerMarcador(h, HijoL(a, "to"), c.x + c.w, c.y + c.h);
    } else if (auto ext = HijoL(a, "ext")) {
        ext.attribute("cx").set_value(static_cast<long long>(std::llround(c.w * kEmu)));
        ext.attribute("cy").set_value(static_cast<long long>(std::llround(c.h * kEmu)));
    }
}

const std::vector<std::pair<std::string_view, long>>& Geometrias() { return xml::GeometriasPredefinidas(); }

const std::vector<std::pair<std::string_view, long>>& Biseles() {
    static const std::vector<std::pair<std::string_view, long>> t = {
        {"relaxedInset", msoBevelRelaxedInset}, {"circle", msoBevelCircle}, {"slope", msoBevelSlope},
        {"cross", msoBevelCross}, {"angle", msoBevelAngle}, {"softRound", msoBevelSoftRound},
        {"convex", msoBevelConvex}, {"coolSlant", msoBevelCoolSlant}, {"divot", msoBevelDivot},
        {"riblet", msoBevelRiblet}, {"hardEdge", msoBevelHardEdge}, {"artDeco", msoBevelArtDeco}};
    return t;
}

// No bevel element means no bevel. An element without a preset, or with one missing from the
// table, counts as a circle, the default of the format.
long Bisel(pugi::xml_node forma, std::string_view cual) {
    auto b = HijoL(HijoL(Propiedades(forma), "sp3d"), cual);
    if (!b) return msoBevelNone;
    std::string prst = b.attribute("prst").as_string("circle");
    for (auto& [n, c] : Biseles()) {
        if (n == prst) return c;
    }
    return msoBevelCircle;
}

void PonerBisel(pugi::xml_node forma, std::string_view cual, long v) {
    auto pr = Propiedades(forma);
    std::string pa = PreA(forma);
    // Removing a bevel leaves the sp3d element in place, as it may hold the other bevel or further
    // settings.
    if (v == msoBevelNone) {
        if (auto b = HijoL(HijoL(pr, "sp3d"), cual)) b.parent().remove_child(b);
        return;
    }
    std::string_view nombre;
    for (auto& [n, c] : Biseles()) {
        if (c == v) nombre = n;
    }
    // The code is checked before an element is created, so an invalid type leaves the XML as it
    // was.
    if (nombre.empty()) Falla(err::LlamadaNoValida, "Tipo de bisel no válido.");
    auto sp3d = HijoEnOrden(pr, "sp3d", OrdenSpPr(), pa);
    static const std::vector<std::string_view> orden = {"bevelT", "bevelB", "extrusionClr", "contourClr", "extLst"};
    auto b = HijoEnOrden(sp3d, cual, orden, pa);
    auto a = AtributoCreado(b, "prst");
    a.set_value(std::string(nombre).c_str());
}

// Visits every element of the drawing, members of groups included, because ids must be unique in
// the whole part. Ids 2 and 7 give 8; an empty drawing gives 2, so the first shape added is
// numbered 1 in its name. Call it before adding the new element.
long SiguienteId(pugi::xml_node wsDr) {
    long m = 1;
    std::vector<pugi::xml_node> pila{wsDr};
    while (!pila.empty()) {
        auto n = pila.back();
        pila.pop_back();
        for (auto h = n.first_child(); h; h = h.next_sibling()) {
            if (h.type() != pugi::node_element) continue;
            if (Local(h) == "cNvPr") m = std::max(m, static_cast<long>(h.attribute("id").as_int()));
            pila.push_back(h);
        }
    }
    return m + 1;
}
}  // namespace

// Returns the name of the sheet's drawing part. With crear false it changes nothing and gives
// nullopt when there is none, so shapes can be listed without altering the workbook.
std::optional<std::string> ParteDeDibujo(Worksheet& h, bool crear) {
    auto& p = h.Parent().Paquete();
    auto raiz = h.Xml().document_element();
    if (auto d = HijoL(raiz, "drawing")) {
        if (auto parte = ParteDeRelacion(p, h.Parte(), AtributoL(d, "id"))) return parte;
    }
    if (!crear) return std::nullopt;
    std::string parte = ParteLibre(p, "/xl/drawings/drawing", ".xml");
    auto& doc = p.NuevaXml(parte, "application/vnd.openxmlformats-officedocument.drawing+xml");
    auto wsDr = doc.append_child("xdr:wsDr");
    // Both namespaces are declared on the root, which is where the methods that add shapes look up
    // their prefixes.
    wsDr.append_attribute("xmlns:xdr") = std::string(kNsXdr).c_str();
    wsDr.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    // The drawing is tied to the sheet in two steps: a relation from the sheet's part yields the
    // id, and the drawing element in the sheet then refers to it.
    std::string id = Relacionar(p, h.Parte(), std::string(kRel) + "drawing", parte);
    std::string pr = Prefijo(raiz, kNsR, "r");
    auto d = HijoEnOrden(raiz, "drawing", OrdenHoja());
    d.append_attribute((pr + "id").c_str()) = id.c_str();
    // Shapes are placed by cells: pin the row height the positions assume, so
    // that other editors lay the rows out as this model does.
    auto fmt = HijoEnOrden(raiz, "sheetFormatPr", OrdenHoja());
    if (!fmt.attribute("defaultRowHeight")) fmt.append_attribute("defaultRowHeight") = "15";
    MarcarObjetosCambiados(h.Parent());
    return parte;
}

// ---------------------------------------------------------------- Shape
std::string Shape::Name() const { return NombreDe(nodo_); }

void Shape::Name(std::string_view v) {
    auto c = CNvPr(nodo_);
    auto a = AtributoCreado(c, "name");
    a.set_value(std::string(v).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

long Shape::Id() const { return CNvPr(nodo_).attribute("id").as_int(); }

long Shape::Type() const {
    auto l = Local(nodo_);
    if (l == "pic") return msoPicture;
    if (l == "grpSp") return msoGroup;
    if (l == "graphicFrame") return HasChart() ? msoChart : msoAutoShape;
    if (l == "sp") {
        // The text box flag is tested before the custom geometry, so a text box with a free
        // outline is still reported as a text box. Connectors match none of these tests and end as
        // msoAutoShape.
        if (HijoL(NoVisual(nodo_), "cNvSpPr").attribute("txBox").as_bool()) return msoTextBox;
        if (HijoL(Propiedades(nodo_), "custGeom")) return msoFreeform;
    }
    return msoAutoShape;
}

long Shape::AutoShapeType() const {
    auto l = Local(nodo_);
    if (l == "grpSp" || l == "graphicFrame" || l == "cxnSp") return msoShapeMixed;
    auto geo = HijoL(Propiedades(nodo_), "prstGeom");
    // A picture without a preset geometry counts as a rectangle. A preset missing from the table
    // gives the same code as a free form.
    if (!geo) return l == "pic" ? msoShapeRectangle : 138;  // free form: not a primitive
    std::string_view p = geo.attribute("prst").as_string();
    for (auto& [n, c] : Geometrias()) {
        if (n == p) return c;
    }
    return 138;
}

bool Shape::Connector() const { return Local(nodo_) == "cxnSp"; }

double Shape::Top() const { return PosicionDe(*hoja_, nodo_, true); }
double Shape::Left() const { return PosicionDe(*hoja_, nodo_, false); }
double Shape::Width() const { return CajaDe(*hoja_, nodo_).w; }
double Shape::Height() const { return CajaDe(*hoja_, nodo_).h; }

void Shape::Top(double v) {
    // The four setters read the whole box, replace one value and write everything back. Moving the
    // top of a shape anchored by two cells therefore moves its lower marker too, and the height is
    // kept.
    auto c = CajaDe(*hoja_, nodo_);
    c.y = v;
    PonerCaja(*hoja_, nodo_, c);
    MarcarObjetosCambiados(hoja_->Parent());
}
void Shape::Left(double v) {
    auto c = CajaDe(*hoja_, nodo_);
    c.x = v;
    PonerCaja(*hoja_, nodo_, c);
    MarcarObjetosCambiados(hoja_->Parent());
}
void Shape::Width(double v) {
    auto c = CajaDe(*hoja_, nodo_);
    c.w = v;
    PonerCaja(*hoja_, nodo_, c);
    MarcarObjetosCambiados(hoja_->Parent());
}
void Shape::Height(double v) {
    auto c = CajaDe(*hoja_, nodo_);
    c.h = v;
    PonerCaja(*hoja_, nodo_, c);
    MarcarObjetosCambiados(hoja_->Parent());
}

double LineFormat::Weight() const {
    auto ln = HijoL(Propiedades(nodo_), "ln");
    if (ln && ln.attribute("w")) return ln.attribute("w").as_llong() / kEmu;
    // Without a width of its own the line takes the theme's line style.
    auto ref = HijoL(HijoL(nodo_, "style"), "lnRef");
    long idx = ref.attribute("idx").as_int();
    // The widths are a fixed table, not read from the workbook's theme. Index 2 gives 2 points;
    // index 0, a missing reference or one above 3 falls through to 0.75.
    if (idx >= 1 && idx <= 3) {
        static const double anchos[] = {0.75, 2.0, 3.0};
        return anchos[idx - 1];
    }
    return 0.75;
}

void LineFormat::Weight(double puntos) {
    if (puntos < 0) Falla(err::LlamadaNoValida, "Ancho de línea no válido.");
    auto pr = Propiedades(nodo_);
    auto ln = HijoEnOrden(pr, "ln", OrdenSpPr(), PreA(nodo_));
    auto a = AtributoCreado(ln, "w");
    // Stored in whole EMU: 1.5 points become 19050. A width of 0 is accepted, a negative one is
    // refused above before the ln element is created.
    a.set_value(static_cast<long long>(std::llround(puntos * kEmu)));
    MarcarObjetosCambiados(hoja_->Parent());
}

bool LineFormat::Visible() const {
    auto ln = HijoL(Propiedades(nodo_), "ln");
    // An outline element counts as visible unless it says noFill. Without one, shapes are taken to
    // have an outline from their style and pictures to have none.
    if (ln) return !HijoL(ln, "noFill");
    return Local(nodo_) != "pic";
}

long ThreeDFormat::BevelTopType() const { return Bisel(nodo_, "bevelT"); }
long ThreeDFormat::BevelBottomType() const { return Bisel(nodo_, "bevelB"); }
void ThreeDFormat::BevelTopType(long v) { PonerBisel(nodo_, "bevelT", v); }
void ThreeDFormat::BevelBottomType(long v) { PonerBisel(nodo_, "bevelB", v); }

hoja::ConnectorFormat Shape::ConnectorFormat() const {
    // Other shapes are refused here, so the connection methods work on elements that are
    // connectors.
    if (!Connector()) {
        Falla(kErrorValorFueraDeRango, "Este miembro solo puede obtenerse desde una forma de conector.");
    }
    return hoja::ConnectorFormat(*this);
}

// Joins paragraphs with a carriage return and turns line breaks inside them into vertical tabs:
// two paragraphs "Uno" and "Dos" give "Uno", a carriage return and "Dos". Fields contribute their
// stored text. A shape without a text body gives an empty string.
std::string Shape::Texto() const {
    auto tx = HijoL(nodo_, "txBody");
    std::string r;
    bool primero = true;
    for (auto p : HijosL(tx, "p")) {
        if (!primero) r += '\r';
        primero = false;
        for (auto h = p.first_child(); h; h = h.next_sibling()) {
            auto l = Local(h);
            if (l == "r" || l == "fld") r += HijoL(h, "t").text().get();
            else if (l == "br") r += '\v';
        }
    }
    return r;
}

void Shape::Texto(std::string_view v) {
    if (Local(nodo_) != "sp") Falla(err::DefinidoPorAplicacion, "La forma no admite texto.");
    std::string pa = PreA(nodo_);
    auto tx = HijoL(nodo_, "txBody");
    // A new body gets its two leading elements now, since the schema wants them before the
    // paragraphs appended below.
    if (!tx) {
        tx = nodo_.append_child((PrefijoDe(nodo_) + "txBody").c_str());
        tx.append_child((pa + "bodyPr").c_str());
        tx.append_child((pa + "lstStyle").c_str());
    }
    // The old paragraphs go together with the formatting of their runs; the settings of the body
    // stay.
    for (auto p : HijosL(tx, "p")) tx.remove_child(p);
    std::size_t i = 0;
    // Each carriage return ends a paragraph, and an empty piece becomes a paragraph without a run.
    // An empty text still leaves one paragraph, which a text body must have. "A", two returns and
    // "B" give three paragraphs, the middle one empty.
    while (true) {
        auto j = v.find('\r', i);
        std::string linea(v.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
        auto p = tx.append_child((pa + "p").c_str());
        if (!linea.empty()) {
            auto t = p.append_child((pa + "r").c_str()).append_child((pa + "t").c_str());
            t.text().set(linea.c_str());
        }
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

bool Shape::TieneHipervinculo() const { return static_cast<bool>(HijoL(CNvPr(nodo_), "hlinkClick")); }

hoja::Hyperlink Shape::Hyperlink() const {
    auto hl = HijoL(CNvPr(nodo_), "hlinkClick");
    // Shapes in memory have no drawing part, and the link's target is looked up through that
    // part's relations.
    if (!hl || EnMemoria()) Falla(err::DefinidoPorAplicacion, "La forma no tiene hipervínculo.");
    return hoja::Hyperlink(*hoja_, hl, true, parte_);
}

GroupShapes Shape::GroupItems() const {
    if (Local(nodo_) != "grpSp") Falla(err::DefinidoPorAplicacion, "La forma no es un grupo.");
    return GroupShapes(*this);
}

bool Shape::HasChart() const { return TieneGrafico(nodo_); }

hoja::Chart Shape::Chart() const {
    if (!HasChart() || EnMemoria()) Falla(err::DefinidoPorAplicacion, "La forma no contiene un gráfico.");
    auto c = HijoL(BuscarL(nodo_, "graphicData"), "chart");
    // The id on the chart element is a relation of the drawing part, not of the sheet, so it is
    // resolved against parte_.
    auto parte = ParteDeRelacion(hoja_->Parent().Paquete(), parte_, AtributoL(c, "id"));
    if (!parte) Falla(err::DefinidoPorAplicacion, "El gráfico no tiene su parte en el libro.");
    return hoja::Chart(*hoja_, *parte, nodo_);
}

void Shape::Select() const {
    // The sheet is selected along with the shape because FormaSeleccionada reports nothing unless
    // the shape's sheet is the active one.
    hoja_->Select();
    hoja_->Aplicacion().SeleccionarForma(hoja_, nodo_, parte_);
}

void Application::SeleccionarForma(Worksheet* hoja, pugi::xml_node forma, std::string parteDibujo) {
    hojaForma_ = hoja;
    forma_ = forma;
    parteForma_ = std::move(parteDibujo);
}

std::optional<Shape> Application::FormaSeleccionada() {
    // forma_ may refer to a shape removed since it was selected, so it is compared with the
    // current shapes rather than read. The search includes members of groups, which can be
    // selected too.
    if (!HayLibroActivo() || hojaForma_ != &ActiveSheet() || !forma_) return std::nullopt;
    // The shape must still be in the sheet's drawing (or among its circles).
    for (auto& s : hojaForma_->Shapes().Todas()) {
        if (s.Xml() == forma_) return s;
    }
    return std::nullopt;
}

// Removes the whole anchor, as one without a shape has no use; a member of a group has no anchor,
// so its element alone goes. The node is destroyed, so this Shape and copies of it must not be
// used afterwards.
void Shape::Delete() {
    auto a = Ancla(nodo_);
    if (a) a.parent().remove_child(a);
    else nodo_.parent().remove_child(nodo_);
    // Shapes in memory are not part of the drawing, so they take a separate notification.
    if (!EnMemoria()) MarcarObjetosCambiados(hoja_->Parent());
    else TocarObjetos();
}

// ---------------------------------------------------------------- connectors
namespace {
pugi::xml_node Conexion(const Shape& s, std::string_view cual) {
    return HijoL(HijoL(NoVisual(s.Xml()), "cNvCxnSpPr"), cual);
}
}  // namespace

bool ConnectorFormat::BeginConnected() const { return static_cast<bool>(Conexion(forma_, "stCxn")); }
bool ConnectorFormat::EndConnected() const { return static_cast<bool>(Conexion(forma_, "endCxn")); }
// The file counts connection sites from 0 and callers from 1. A free end also reads as 1, so
// BeginConnected has to be asked first.
long ConnectorFormat::BeginConnectionSite() const { return Conexion(forma_, "stCxn").attribute("idx").as_int() + 1; }
long ConnectorFormat::EndConnectionSite() const { return Conexion(forma_, "endCxn").attribute("idx").as_int() + 1; }

namespace {
// Looks through members of groups as well, since a connector may be attached to one of them.
Shape FormaConId(Worksheet& h, long id) {
    for (auto& s : h.Shapes().Todas()) {
        if (s.Id() == id) return s;
    }
    Falla(err::DefinidoPorAplicacion, "La forma conectada no existe.");
}

// Records the link alone: the connector's box is not moved to the other shape. Site 3 is stored as
// idx 2, and sites below 1 become idx 0.
void Conectar(const Shape& conector, std::string_view cual, const Shape& s, long sitio) {
    auto nv = NoVisual(conector.Xml());
    std::string pre = PrefijoDe(nv);
    auto c = HijoL(nv, "cNvCxnSpPr");
    if (!c) c = nv.append_child((pre + "cNvCxnSpPr").c_str());
    std::string pa = PreA(conector.Xml());
    static const std::vector<std::string_view> orden = {"cxnSpLocks", "stCxn", "endCxn", "extLst"};
    auto x = HijoEnOrden(c, cual, orden, pa);
    // Dropping the old attributes first keeps a connector that is attached again from ending up
    // with two of each.
    x.remove_attribute("id");
    x.remove_attribute("idx");
    x.append_attribute("id") = s.Id();
    x.append_attribute("idx") = std::max(0L, sitio - 1);
    MarcarObjetosCambiados(conector.Parent().Parent());
}
}  // namespace

Shape ConnectorFormat::BeginConnectedShape() const {
    auto c = Conexion(forma_, "stCxn");
    if (!c) Falla(err::DefinidoPorAplicacion, "El inicio del conector no está conectado.");
    return FormaConId(forma_.Parent(), c.attribute("id").as_int());
}

Shape ConnectorFormat::EndConnectedShape() const {
    auto c = Conexion(forma_, "endCxn");
    if (!c) Falla(err::DefinidoPorAplicacion, "El final del conector no está conectado.");
    return FormaConId(forma_.Parent(), c.attribute("id").as_int());
}

void ConnectorFormat::BeginConnect(const Shape& s, long sitio) { Conectar(forma_, "stCxn", s, sitio); }
void ConnectorFormat::EndConnect(const Shape& s, long sitio) { Conectar(forma_, "endCxn", s, sitio); }

// ---------------------------------------------------------------- groups
std::vector<pugi::xml_node> GroupShapes::Hijos() const {
    // Direct members only: a nested group counts as one item here, whereas Shapes::Todas also
    // lists what is inside it.
    std::vector<pugi::xml_node> v;
    for (auto h = grupo_.Xml().first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && EsForma(h)) v.push_back(h);
    }
    return v;
}

long GroupShapes::Count() const { return static_cast<long>(Hijos().size()); }

Shape GroupShapes::Item(long i) const {
    auto v = Hijos();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(kErrorValorFueraDeRango, "El índice está fuera de los límites de la colección.");
    // The member gets the group's drawing part, so that its own links and charts can be resolved.
    return Shape(grupo_.Parent(), v[static_cast<std::size_t>(i - 1)], grupo_.ParteDibujo());
}

Shape GroupShapes::Item(std::string_view nombre) const {
    for (auto n : Hijos()) {
        Shape s(grupo_.Parent(), n, grupo_.ParteDibujo());
        if (IgualSinCaso(s.Name(), nombre)) return s;
    }
    Falla(kErrorValorFueraDeRango, "No existe la forma '" + std::string(nombre) + "'.");
}

// ---------------------------------------------------------------- Shapes
std::vector<Shape> Shapes::Todas() const {
    std::vector<Shape> v;
    // Groups' members follow their group, in document order (without
    // recursion: groups may nest deeply in a hostile file).
    auto agregar = [&](const Shape& raiz) {
        std::vector<Shape> pila{raiz};
        while (!pila.empty()) {
            Shape s = pila.back();
            pila.pop_back();
            v.push_back(s);
            if (Local(s.Xml()) != "grpSp") continue;
            std::vector<Shape> hijos;
            for (auto h = s.Xml().first_child(); h; h = h.next_sibling()) {
                if (h.type() == pugi::node_element && EsForma(h)) hijos.emplace_back(*hoja_, h, s.ParteDibujo());
            }
            // Pushed in reverse so that the first member is on top of the stack and comes out
            // next. A group G with members A and B is listed as G, A, B.
            for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) pila.push_back(*it);
        }
    };
    const auto& d = DibujoDe(*hoja_);
    for (std::size_t i = 0; i < d.formas.size(); ++i) {
        // Groups are opened only among the shapes of the part; those in memory are added as they
        // are.
        if (i < d.enParte) agregar(FormaDeLista(*hoja_, d, i));
        else v.push_back(FormaDeLista(*hoja_, d, i));
    }
    return v;
}

// The list holds node handles and is rebuilt as a whole when the generation differs. The reference
// returned points to the cache itself, so its contents change at the next rebuild: do not keep it
// across an edit.
const Worksheet::Extra::Dibujo& DibujoDe(Worksheet& h) {
    auto& e = h.Extras();
    auto& d = e.dibujo;
    const auto generacion = GeneracionDeObjetos();
    if (d.generacion == generacion) return d;
    d.generacion = 0;  // stays unset if reading the part fails
    d.formas.clear();
    d.graficos.clear();
    d.parte = ParteDeDibujo(h, false);
    if (d.parte) {
        std::vector<pugi::xml_node> anclas;
        Anclas(h.Parent().Paquete().Xml(*d.parte).document_element(), anclas);
        for (auto a : anclas) {
            if (auto f = FormaDeAncla(a)) d.formas.push_back(f);
        }
    }
    // Marks where the part's shapes end, so it must be taken before the in-memory ones are
    // appended. FormaDeLista and Todas tell the two kinds apart by it.
    d.enParte = d.formas.size();
    for (std::size_t i = 0; i < d.enParte; ++i) {
        if (TieneGrafico(d.formas[i])) d.graficos.push_back(i);
    }
    for (auto a : e.circulos.child("circulos").children()) {
        if (auto f = FormaDeAncla(a)) d.formas.push_back(f);
    }
    // Stored last, once the list is complete, so that a failure halfway leads to a new attempt on
    // the next call.
    d.generacion = generacion;
    return d;
}

namespace {
std::pair<std::string, pugi::xml_node> DibujoParaAgregar(Worksheet& h) {
    if (h.EsHojaDeGrafico()) Falla(err::DefinidoPorAplicacion, "No se pueden agregar formas a esta hoja.");
    // The optional can be read without a check because the call creates the part when the sheet
    // has none.
    auto parte = *ParteDeDibujo(h, true);
    return {parte, h.Parent().Paquete().Xml(parte).document_element()};
}

// A two-cell anchor for the box; the shape goes in before its clientData.
pugi::xml_node NuevaAncla(Worksheet& h, pugi::xml_node wsDr, const Caja& c) {
    std::string px = Prefijo(wsDr, kNsXdr, "xdr");
    auto a = wsDr.append_child((px + "twoCellAnchor").c_str());
    a.append_child((px + "from").c_str());
    a.append_child((px + "to").c_str());
    PonerMarcador(h, HijoL(a, "from"), c.x, c.y);
    PonerMarcador(h, HijoL(a, "to"), c.x + c.w, c.y + c.h);
    a.append_child((px + "clientData").c_str());
    return a;
}

// Appends without looking for an existing transform, so it is meant for an element just created
// and has to run before the geometry is added, since xfrm comes first.
void PonerXfrm(pugi::xml_node padre, const std::string& pa, const Caja& c) {
    auto xf = padre.append_child((pa + "xfrm").c_str());
    auto off = xf.append_child((pa + "off").c_str());
    off.append_attribute("x") = static_cast<long long>(std::llround(c.x * kEmu));
    off.append_attribute("y") = static_cast<long long>(std::llround(c.y * kEmu));
    auto ext = xf.append_child((pa + "ext").c_str());
    ext.append_attribute("cx") = static_cast<long long>(std::llround(c.w * kEmu));
    ext.append_attribute("cy") = static_cast<long long>(std::llround(c.h * kEmu));
}

// The theme references a new shape draws with: outline, fill, effects, font.
void PonerEstilo(pugi::xml_node forma, const std::string& px, const std::string& pa, bool conector) {
    auto st = forma.append_child((px + "style").c_str());
    auto ref = [&](const char* nombre, const char* idx, const char* color) {
        auto r = st.append_child((pa + nombre).c_str());
        r.append_attribute("idx") = idx;
        r.append_child((pa + "schemeClr").c_str()).append_attribute("val") = color;
    };
    // LineFormat::Weight reads this index back: a new shape reports 2 points and a new connector
    // 0.75. Connectors take fill index 0, which means no fill.
    ref("lnRef", conector ? "1" : "2", "accent1");
    ref("fillRef", conector ? "0" : "1", "accent1");
    ref("effectRef", "0", "accent1");
    ref("fontRef", "minor", conector ? "tx1" : "lt1");
}

}  // namespace

// Counts top-level shapes, those in memory included; a group counts as one.
long Shapes::Count() const { return static_cast<long>(DibujoDe(*hoja_).formas.size()); }

Shape Shapes::Item(long i) const {
    const auto& d = DibujoDe(*hoja_);
    if (i < 1 || i > static_cast<long>(d.formas.size())) Falla(kErrorValorFueraDeRango, "El índice está fuera de los límites de la colección.");
    return FormaDeLista(*hoja_, d, static_cast<std::size_t>(i - 1));
}

Shape Shapes::Item(std::string_view nombre) const {
    const auto& d = DibujoDe(*hoja_);
    for (std::size_t i = 0; i < d.formas.size(); ++i) {
        // Compares the name the shape shows, so an unnamed shape is found by its worked-out name.
        // With duplicates the first in the list wins, and members of groups are not searched.
        if (IgualSinCaso(NombreDe(d.formas[i]), nombre)) return FormaDeLista(*hoja_, d, i);
    }
    Falla(kErrorValorFueraDeRango, "No se encontró ninguna forma con ese nombre.");
}

Shape Shapes::AddShape(long tipo, double left, double top, double width, double height) {
    std::string_view prst;
    for (auto& [n, c] : Geometrias()) {
        if (c == tipo) prst = n;
    }
    // Refused before the drawing is touched, so an invalid type does not leave an empty drawing
    // part in the workbook.
    if (prst.empty()) Falla(err::LlamadaNoValida, "Tipo de autoforma no válido.");
    auto [parte, wsDr] = DibujoParaAgregar(*hoja_);
    Caja c{left, top, width, height};
    long id = SiguienteId(wsDr);
    auto a = NuevaAncla(*hoja_, wsDr, c);
    // The prefixes come from the document, because a drawing written by another editor may use
    // different ones.
    std::string px = Prefijo(wsDr, kNsXdr, "xdr"), pa = Prefijo(wsDr, kNsA, "a");
    auto sp = a.insert_child_before((px + "sp").c_str(), HijoL(a, "clientData"));
    auto nv = sp.append_child((px + "nvSpPr").c_str());
    auto cnv = nv.append_child((px + "cNvPr").c_str());
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = (NombreDeGeometria(prst) + " " + std::to_string(id - 1)).c_str();
    nv.append_child((px + "cNvSpPr").c_str());
    auto pr = sp.append_child((px + "spPr").c_str());
    PonerXfrm(pr, pa, c);
    auto g = pr.append_child((pa + "prstGeom").c_str());
    g.append_attribute("prst") = std::string(prst).c_str();
    g.append_child((pa + "avLst").c_str());
    PonerEstilo(sp, px, pa, false);
    MarcarObjetosCambiados(hoja_->Parent());
    return Shape(*hoja_, sp, parte);
}

Shape Shapes::AddTextbox(double left, double top, double width, double height) {
    auto s = AddShape(msoShapeRectangle, left, top, width, height);
    auto cNvSpPr = HijoL(NoVisual(s.Xml()), "cNvSpPr");
    // This flag alone makes Type report a text box; the geometry and style remain those of the
    // rectangle.
    cNvSpPr.append_attribute("txBox") = "1";
    s.Name("CuadroTexto " + std::to_string(s.Id() - 1));
    return s;
}

Shape Shapes::AddConnector(long tipo, double x1, double y1, double x2, double y2) {
    const char* prst = tipo == msoConnectorElbow ? "bentConnector3" : tipo == msoConnectorCurve ? "curvedConnector3" : "straightConnector1";
    const char* nombre = tipo == msoConnectorElbow ? "Conector angular" : tipo == msoConnectorCurve ? "Conector curvado" : "Conector recto";
    auto [parte, wsDr] = DibujoParaAgregar(*hoja_);
    // A box cannot have a negative size, so it takes the smaller coordinates and the distances,
    // and the direction goes into the flips below. From (100, 50) to (40, 80) gives x 40, y 50,
    // width 60, height 30 and flipH.
    Caja c{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
    long id = SiguienteId(wsDr);
    auto a = NuevaAncla(*hoja_, wsDr, c);
    std::string px = Prefijo(wsDr, kNsXdr, "xdr"), pa = Prefijo(wsDr, kNsA, "a");
    auto cx = a.insert_child_before((px + "cxnSp").c_str(), HijoL(a, "clientData"));
    cx.append_attribute("macro") = "";
    auto nv = cx.append_child((px + "nvCxnSpPr").c_str());
    auto cnv = nv.append_child((px + "cNvPr").c_str());
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = (std::string(nombre) + " " + std::to_string(id - 1)).c_str();
    nv.append_child((px + "cNvCxnSpPr").c_str());
    auto pr = cx.append_child((px + "spPr").c_str());
    PonerXfrm(pr, pa, c);
    auto xf = HijoL(pr, "xfrm");
    if (x2 < x1) xf.append_attribute("flipH") = "1";
    if (y2 < y1) xf.append_attribute("flipV") = "1";
    auto g = pr.append_child((pa + "prstGeom").c_str());
    g.append_attribute("prst") = prst;
    g.append_child((pa + "avLst").c_str());
    PonerEstilo(cx, px, pa, true);
    MarcarObjetosCambiados(hoja_->Parent());
    return Shape(*hoja_, cx, parte);
}

namespace {
// Pixel size of a PNG, JPEG or GIF image; nullopt for anything else.
std::optional<std::pair<long, long>> TamanoDeImagen(const std::string& b, std::string& ext) {
    // The cast keeps bytes above 127 from turning negative where char is signed, which would spoil
    // the shifts below.
    auto u = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        ext = "png";
        // PNG stores width and height as four bytes each, most significant first, at the start of
        // its first chunk.
        return std::make_pair(static_cast<long>((u(16) << 24) | (u(17) << 16) | (u(18) << 8) | u(19)),
                              static_cast<long>((u(20) << 24) | (u(21) << 16) | (u(22) << 8) | u(23)));
    }
    if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) {
        ext = "gif";
        // GIF stores the low byte first: 0x40 followed by 0x01 is 320 pixels.
        return std::make_pair(static_cast<long>(u(6) | (u(7) << 8)), static_cast<long>(u(8) | (u(9) << 8)));
    }
    if (b.size() >= 4 && u(0) == 0xFF && u(1) == 0xD8) {
        ext = "jpeg";
        std::size_t i = 2;
        while (i + 9 < b.size()) {
            if (u(i) != 0xFF) return std::nullopt;
            unsigned char m = u(i + 1);
            std::size_t largo = (u(i + 2) << 8) | u(i + 3);
            // These markers open a frame header, which holds the size; the three excluded codes
            // lie in the same range but mean something else. The height comes before the width, so
            // the two are swapped on return.
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                return std::make_pair(static_cast<long>((u(i + 7) << 8) | u(i + 8)), static_cast<long>((u(i + 5) << 8) | u(i + 6)));
            }
            // The stored length includes its own two bytes but not the marker's: a segment at 2
            // with length 16 is followed by one at 20.
            i += 2 + largo;
        }
    }
    return std::nullopt;
}
}  // namespace

Shape Shapes::AddPicture(const std::filesystem::path& archivo, double left, double top, double width, double height) {
    std::ifstream in(archivo, std::ios::binary);
    if (!in) Falla(err::DefinidoPorAplicacion, "No se encuentra la imagen '" + archivo.string() + "'.");
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string ext;
    // AgregaImagen checks the bytes again; testing them here lets the error name the file.
    if (!TamanoDeImagen(bytes, ext))
        Falla(err::DefinidoPorAplicacion, "El archivo '" + archivo.string() + "' no es una imagen admitida.");
    return AgregaImagen(std::move(bytes), left, top, width, height);
}

Shape Shapes::AgregaImagen(std::string bytes, double left, double top, double width, double height) {
    std::string ext;
    auto px = TamanoDeImagen(bytes, ext);
    if (!px) Falla(err::DefinidoPorAplicacion, "Los datos no son una imagen admitida.");
    // A negative size asks for the image's own, at 0.75 points per pixel (96 pixels per inch): 200
    // pixels give 150 points. Each side is handled alone, so giving just the width does not scale
    // the height.
    if (width < 0) width = px->first * 0.75;
    if (height < 0) height = px->second * 0.75;
    auto [parte, wsDr] = DibujoParaAgregar(*hoja_);
    auto& p = hoja_->Parent().Paquete();
    std::string media = ParteLibre(p, "/xl/media/image", "." + ext);
    p.PonerTipoPorExtension(ext, "image/" + ext);
    p.PonerBytes(media, std::move(bytes));
    // The relation starts from the drawing part, since the blip that uses its id is stored there.
    std::string rid = Relacionar(p, parte, std::string(kRel) + "image", media);
    Caja c{left, top, width, height};
    long id = SiguienteId(wsDr);
    // A picture keeps its own size: anchored by one cell and an extent, so
    // editors with other column widths do not stretch it.
    std::string px0 = Prefijo(wsDr, kNsXdr, "xdr");
    auto a = wsDr.append_child((px0 + "oneCellAnchor").c_str());
    PonerMarcador(*hoja_, a.append_child((px0 + "from").c_str()), c.x, c.y);
    auto extA = a.append_child((px0 + "ext").c_str());
    extA.append_attribute("cx") = static_cast<long long>(std::llround(c.w * kEmu));
    extA.append_attribute("cy") = static_cast<long long>(std::llround(c.h * kEmu));
    a.append_child((px0 + "clientData").c_str());
    std::string pxr = Prefijo(wsDr, kNsXdr, "xdr"), pa = Prefijo(wsDr, kNsA, "a"), pr = Prefijo(wsDr, kNsR, "r");
    auto pic = a.insert_child_before((pxr + "pic").c_str(), HijoL(a, "clientData"));
    auto nv = pic.append_child((pxr + "nvPicPr").c_str());
    auto cnv = nv.append_child((pxr + "cNvPr").c_str());
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = ("Imagen " + std::to_string(id - 1)).c_str();
    nv.append_child((pxr + "cNvPicPr").c_str()).append_child((pa + "picLocks").c_str()).append_attribute("noChangeAspect") = "1";
    auto bf = pic.append_child((pxr + "blipFill").c_str());
    bf.append_child((pa + "blip").c_str()).append_attribute((pr + "embed").c_str()) = rid.c_str();
    bf.append_child((pa + "stretch").c_str()).append_child((pa + "fillRect").c_str());
    auto sp = pic.append_child((pxr + "spPr").c_str());
    PonerXfrm(sp, pa, c);
    auto g = sp.append_child((pa + "prstGeom").c_str());
    g.append_attribute("prst") = "rect";
    g.append_child((pa + "avLst").c_str());
    MarcarObjetosCambiados(hoja_->Parent());
    return Shape(*hoja_, pic, parte);
}

Shape Shapes::Group(const std::vector<std::string>& nombres) {
    if (nombres.size() < 2) Falla(err::DefinidoPorAplicacion, "Un grupo necesita al menos dos formas.");
    std::vector<Shape> miembros;
    for (auto& n : nombres) {
        // All names are resolved before anything is changed, so an unknown name or an in-memory
        // shape leaves the sheet as it was.
        auto s = Item(n);
        if (s.EnMemoria()) Falla(err::DefinidoPorAplicacion, "Esta forma no se puede agrupar.");
        miembros.push_back(s);
    }
    // Starts with huge coordinates so that the first member sets the minimum. Boxes at (10, 20)
    // sized 30 by 40 and at (50, 10) sized 20 by 20 give a group at (10, 10) sized 60 by 50.
    Caja total{1e18, 1e18, 0, 0};
    double x2 = 0, y2 = 0;
    std::vector<Caja> cajas;
    for (auto& s : miembros) {
        Caja c{s.Left(), s.Top(), s.Width(), s.Height()};
        cajas.push_back(c);
        total.x = std::min(total.x, c.x);
        total.y = std::min(total.y, c.y);
        x2 = std::max(x2, c.x + c.w);
        y2 = std::max(y2, c.y + c.h);
    }
    total.w = x2 - total.x;
    total.h = y2 - total.y;
    auto [parte, wsDr] = DibujoParaAgregar(*hoja_);
    long id = SiguienteId(wsDr);
    auto a = NuevaAncla(*hoja_, wsDr, total);
    std::string px = Prefijo(wsDr, kNsXdr, "xdr"), pa = Prefijo(wsDr, kNsA, "a");
    auto g = a.insert_child_before((px + "grpSp").c_str(), HijoL(a, "clientData"));
    auto nv = g.append_child((px + "nvGrpSpPr").c_str());
    auto cnv = nv.append_child((px + "cNvPr").c_str());
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = ("Grupo " + std::to_string(id - 1)).c_str();
    nv.append_child((px + "cNvGrpSpPr").c_str());
    auto gp = g.append_child((px + "grpSpPr").c_str());
    PonerXfrm(gp, pa, total);
    auto xf = HijoL(gp, "xfrm");
    auto chOff = xf.append_child((pa + "chOff").c_str());
    // The child space is made equal to the group's outer box, so there is no shift or scaling and
    // members keep their sheet coordinates.
    chOff.append_attribute("x") = HijoL(xf, "off").attribute("x").value();
    chOff.append_attribute("y") = HijoL(xf, "off").attribute("y").value();
    auto chExt = xf.append_child((pa + "chExt").c_str());
    chExt.append_attribute("cx") = HijoL(xf, "ext").attribute("cx").value();
    chExt.append_attribute("cy") = HijoL(xf, "ext").attribute("cy").value();
    for (std::size_t i = 0; i < miembros.size(); ++i) {
        auto nodo = miembros[i].Xml();
        // The copy takes the whole subtree and keeps its id, so connectors attached to the shape
        // still find it. Its box was read earlier, because the copy has lost the anchor that gave
        // its position.
        auto copia = g.append_copy(nodo);
        Shape nueva(*hoja_, copia, parte);
        // Members keep their place as absolute offsets in the group's child space.
        PonerCaja(*hoja_, copia, cajas[i]);
        miembros[i].Delete();
        (void)nueva;
    }
    MarcarObjetosCambiados(hoja_->Parent());
    return Shape(*hoja_, g, parte);
}

hoja::Shapes Worksheet::Shapes() { return hoja::Shapes(*this); }

}  // namespace tervoxa::hoja
