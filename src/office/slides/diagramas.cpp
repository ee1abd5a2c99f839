// SmartArt graphics written: their five parts, the drawing laid out from the
// data by the layout's family, placeholders turned into graphics and nodes
// removed.
#include "office/slides/diagramas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>

#include "office/slides/falla.hpp"
#include "office/slides/grupos.hpp"
#include "runtime/cadenas.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::HijoL;
using xml::HijosL;
using xml::Local;

namespace {

constexpr std::string_view kNsDgm = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
constexpr std::string_view kNsDsp = "http://schemas.microsoft.com/office/drawing/2008/diagram";
constexpr std::string_view kOfficeArt = "urn:microsoft.com/office/officeart/2005/8/";
constexpr std::string_view kRelDibujo = "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing";
constexpr std::string_view kTipoDibujo = "application/vnd.ms-office.drawingml.diagramDrawing+xml";
constexpr std::string_view kTipoDgm = "application/vnd.openxmlformats-officedocument.drawingml.";
constexpr std::string_view kEstiloRapido = "quickstyle/simple1";
constexpr std::string_view kColores = "colors/accent1_2";
constexpr std::string_view kRellenoPorDefecto = "4F81BD";

std::string Texto(std::string_view s) { return EscapaXml(s); }

std::string Emu(double puntos) { return std::to_string(EmuDePuntos(puntos)); }

// A layout's whole identifier: "orgChart1" is one of the built-in layouts.
std::string Identificador(std::string_view disposicion) {
    // A slash marks an identifier that is already whole and is returned unchanged; a bare name
    // gets the built-in layouts' prefix.
    if (disposicion.find('/') != std::string_view::npos) return std::string(disposicion);
    return std::string(kOfficeArt) + "layout/" + std::string(disposicion);
}

std::string IdDeModelo(std::size_t n) {
    // The number fills the last twelve digits with leading zeros, so 1 ends in "-000000000001".
    // The same number gives the same id each time, which lets the data and drawing parts be
    // written separately and still agree.
    char id[64];
    std::snprintf(id, sizeof id, "{6A1F3C20-5B7D-4E8A-9C0D-%012zu}", n);
    return id;
}

// A node's text: its paragraphs split at "\r", centred where drawn.
std::string Parrafos(std::string_view texto, bool centrados = false) {
    // An empty stretch still makes a paragraph: "A\r\rB" gives three, the middle one empty, and
    // empty text gives one, since a text body needs at least one paragraph.
    const std::string inicio = centrados ? "<a:p><a:pPr algn=\"ctr\"/>" : "<a:p>";
    std::string r;
    for (;;) {
        auto fin = texto.find('\r');
        auto parrafo = texto.substr(0, fin);
        r += parrafo.empty() ? inicio + "<a:endParaRPr lang=\"es-ES\"/></a:p>"
                             : inicio + "<a:r><a:rPr lang=\"es-ES\"/><a:t>" + Texto(parrafo) + "</a:t></a:r></a:p>";
        if (fin == std::string_view::npos) return r;
        texto.remove_prefix(fin + 1);
    }
}

// For every node, the index of the node it hangs from (-1: the diagram).
std::vector<int> Padres(const std::vector<NodoDeDiagrama>& nodos) {
    // The parent is the nearest earlier node with a lower level. Levels 1, 2, 2, 1, 3 give -1, 0,
    // 0, -1, 3: a skipped level is accepted, and a node with nothing lower before it hangs from
    // the diagram. A parent's index is therefore smaller than its child's, which Jerarquia relies
    // on.
    std::vector<int> padres(nodos.size(), -1);
    for (std::size_t i = 0; i < nodos.size(); ++i)
        for (std::size_t j = i; j-- > 0;)
            if (nodos[j].nivel < nodos[i].nivel) {
                padres[i] = static_cast<int>(j);
                break;
            }
    return padres;
}

// ---------------------------------------------------------------- layout of the drawing
enum class Familia { Jerarquia, Piramide, Circulo, Radial, Lista };

Familia FamiliaDe(std::string_view identificador) {
    // Layouts whose number matches none of these cases are drawn as plain boxes in a row or
    // column.
    switch (NumeroDeDiagrama(identificador)) {
        case msoDiagramOrgChart: return Familia::Jerarquia;
        case msoDiagramPyramid: return Familia::Piramide;
        case msoDiagramRadial: return Familia::Radial;
        case msoDiagramCycle:
        case msoDiagramVenn:
        case msoDiagramTarget: return Familia::Circulo;
        default: return Familia::Lista;
    }
}

struct Caja {
    double x = 0, y = 0, ancho = 0, alto = 0;
    std::string geometria;
    // A negative value means no guide is written and the shape keeps its preset's default.
    long ajuste = -1;  // the preset's "adj" guide, when it has one
};
struct Punto {
    double x, y;
};
struct Linea {
    std::vector<Punto> puntos;  // a path from the parent to the node
    // XmlDeDibujo uses this index to find the id of the node's connection to its parent.
    std::size_t hijo;           // the node it leads to
};
struct Dibujo {
    // In the order of the nodes: Disponer and XmlDeDibujo use the node's index to reach its box.
    std::vector<Caja> cajas;  // one per node
    std::vector<Linea> lineas;
};

// A hierarchy: every node's subtree gets room for its leaves; rows from
// the top, an assistant in a row of its own between its parent and the
// parent's other children, beside the parent's line.
Dibujo Jerarquia(const std::vector<NodoDeDiagrama>& nodos, double ancho, double alto) {
    const auto padres = Padres(nodos);
    const std::size_t n = nodos.size();
    std::vector<std::vector<std::size_t>> hijos(n), asistentes(n);
    std::vector<std::size_t> raices;
    for (std::size_t i = 0; i < n; ++i) {
        // Assistants are kept apart from the other children because they take a row of their own
        // and do not count in the parent's row of leaves. Both lists must be complete before the
        // rows are worked out below.
        if (padres[i] < 0) raices.push_back(i);
        else (nodos[i].asistente ? asistentes : hijos)[static_cast<std::size_t>(padres[i])].push_back(i);
    }
    std::vector<int> fila(n, 0);
    std::vector<double> hojas(n, 1);
    int filas = 1;
    // Nodes come after their parents: one pass down for rows, one up for leaves.
    for (std::size_t i = 0; i < n; ++i) {
        if (padres[i] >= 0) {
            const auto p = static_cast<std::size_t>(padres[i]);
            // The condition covers the whole "or": an assistant, or a child of a parent without
            // assistants, sits one row below the parent; other children sit two below. For a
            // parent in row 0 with an assistant, the assistant is in row 1 and the children are in
            // row 2.
            fila[i] = fila[p] + 1 + (nodos[i].asistente || asistentes[p].empty() ? 0 : 1);
        }
        filas = std::max(filas, fila[i] + 1);
    }
    // A parent with assistants takes two slots at least: its assistants'
    // boxes beside its line stay within its room.
    std::vector<double> deHijos(n, 0);
    // Going backwards, the children's leaf counts are final before their parent adds them up. A
    // node with two children that have two leaves and one leaf gets 3; a node without children
    // counts as 1.
    for (std::size_t i = n; i-- > 0;) {
        for (auto h : hijos[i]) deHijos[i] += hojas[h];
        hojas[i] = std::max(deHijos[i], asistentes[i].empty() ? 1.0 : 2.0);
    }
    double total = 0;
    for (auto r : raices) total += hojas[r];
    // A width of 400 for 4 leaves gives slots of 100 and boxes of 80, leaving 20 between
    // neighbours. The lower limit of 1 avoids dividing by zero when there are no nodes.
    const double hueco = ancho / std::max(total, 1.0), anchoCaja = hueco * 0.8;
    // The gap between rows is half a box. With a height of 400 and 3 rows, the boxes are 400 / (3
    // + 1) = 100 high and start at 0, 150 and 300, so the last one ends at the bottom edge.
    const double altoCaja = alto / (filas + (filas - 1) * 0.5), paso = altoCaja * 1.5;
    Dibujo d;
    d.cajas.resize(n);
    std::vector<double> centro(n);
    // Places the nodes below node i, its subtree's leaves from `izquierda`
    // (in leaf slots).
    auto colocaDebajo = [&](auto& self, std::size_t i, double izquierda) -> void {
        // centro[i] must be set before this runs, since assistants are placed from it, a quarter
        // of a box away on either side. With slots of 100, boxes of 80 and a centre at 100, the
        // first goes from 120 to 200 and the second from 0 to 80, which just fills the two slots
        // their parent reserves.
        for (std::size_t k = 0; k < asistentes[i].size(); ++k) {
            const auto a = asistentes[i][k];
            // Right of the parent's line, then left, in turn.
            const double x = k % 2 ? centro[i] - anchoCaja * 0.25 - anchoCaja : centro[i] + anchoCaja * 0.25;
            centro[a] = x + anchoCaja / 2;
            d.cajas[a] = {x, fila[a] * paso, anchoCaja, altoCaja, "rect"};
            self(self, a, izquierda);
        }
        // The difference appears when assistants widened the parent's room: with 2 slots and a
        // single leaf child, the child's slot starts half a slot further in. A parent whose room
        // comes from its children shifts by nothing.
        izquierda += (hojas[i] - deHijos[i]) / 2;  // the children centred under their parent
        for (auto h : hijos[i]) {
            // The centre of the child's own room, not of one slot: a child with 3 leaves starting
            // at slot 1 is centred at slot 2.5. It is stored before the recursion, which needs it.
            centro[h] = (izquierda + hojas[h] / 2) * hueco;
            d.cajas[h] = {centro[h] - anchoCaja / 2, fila[h] * paso, anchoCaja, altoCaja, "rect"};
            self(self, h, izquierda);
            izquierda += hojas[h];
        }
    };
    double izquierda = 0;
    // Roots stand side by side in row 0, each advancing by the leaves of its whole subtree so that
    // their trees keep separate rooms.
    for (auto r : raices) {
        centro[r] = (izquierda + hojas[r] / 2) * hueco;
        d.cajas[r] = {centro[r] - anchoCaja / 2, 0, anchoCaja, altoCaja, "rect"};
        colocaDebajo(colocaDebajo, r, izquierda);
        izquierda += hojas[r];
    }
    // Elbows from the middle of each parent's bottom edge: down and across
    // to its assistants' near sides first, then down to a bar halfway above
    // its other children and down to their tops.
    for (std::size_t i = 0; i < n; ++i) {
        const Caja& p = d.cajas[i];
        const double x = p.x + p.ancho / 2, y = p.y + p.alto;
        for (auto a : asistentes[i]) {
            const Caja& c = d.cajas[a];
            const double medio = c.y + c.alto / 2;
            // An assistant to the left of the line is reached at its right edge, one to the right
            // at its left edge, at half its height in both cases.
            d.lineas.push_back({{{x, y}, {x, medio}, {c.x < x ? c.x + c.ancho : c.x, medio}}, a});
        }
        for (auto h : hijos[i]) {
            const Caja& c = d.cajas[h];
            // The bar runs in the gap just above the child's row. With boxes of 100 and steps of
            // 150, a child at 300 has its bar at 275. When the parent has assistants this gap is
            // below their row, so the bar does not cross their boxes.
            const double barra = c.y - (paso - altoCaja) / 2, cx = c.x + c.ancho / 2;
            d.lineas.push_back({{{x, y}, {x, barra}, {cx, barra}, {cx, c.y}}, h});
        }
    }
    return d;
}

// A pyramid: one band per node from the apex down, the top one a triangle.
Dibujo Piramide(std::size_t n, double ancho, double alto) {
    Dibujo d;
    const double banda = alto / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Bases grow evenly and stay centred. For 3 nodes in 300 by 300 they are 100, 200 and 300
        // wide, from x = 100, 50 and 0. The trapezoid's guide is in 100000ths of its shorter side:
        // the second band is set in by 300 / 6 = 50, which over its height of 100 gives 50000, so
        // its top edge is 100 wide like the base above.
        const double base = ancho * static_cast<double>(i + 1) / static_cast<double>(n);
        Caja c{(ancho - base) / 2, banda * static_cast<double>(i), base, banda, i == 0 ? "triangle" : "trapezoid"};
        // The top edge set in by the band above's half width on each side.
        if (i > 0) c.ajuste = std::lround(ancho / (2.0 * static_cast<double>(n)) / std::min(base, banda) * 100000);
        d.cajas.push_back(c);
    }
    return d;
}

// Ovals on a circle from the top, clockwise; with a centre, the first node
// in the middle. Apart, but for a Venn diagram's, which overlap.
Dibujo Circulo(std::size_t n, double ancho, double alto, bool conCentro, bool solapados) {
    Dibujo d;
    // The test for zero nodes keeps the unsigned subtraction from wrapping round.
    const std::size_t enElCirculo = n - (conCentro && n > 0 ? 1 : 0);
    const double lado = std::min(ancho, alto);
    // A lone oval takes 0.8 of the shorter side. With more nodes, 0.4 is the upper limit that the
    // steps below may reduce.
    double diametro = lado * (n > 1 ? 0.4 : 0.8);
    if (!solapados && enElCirculo > 1) {
        // Neighbours on the circle a tenth of a diameter apart (the chord
        // between their centres), and as far from the centre.
        const double s = std::sin(std::numbers::pi / static_cast<double>(enElCirculo));
        // The circle of centres has radius (lado - d) / 2, so neighbours are (lado - d) * s apart.
        // Setting that equal to 1.1 * d gives this formula. Four ovals get about 0.391 of the
        // side; three would get 0.44 and stay at 0.4.
        diametro = std::min(diametro, lado * s / (1.1 + s));
        // From the centre to an oval there is (lado - d) / 2, which must be at least 1.1 * d, so d
        // is at most lado / 3.2.
        if (conCentro) diametro = std::min(diametro, lado / 3.2);
    }
    // Half a diameter is held back so that the ovals stay inside the shorter side.
    const double radio = lado / 2 - diametro / 2;
    for (std::size_t i = 0; i < n; ++i) {
        double cx = ancho / 2, cy = alto / 2;
        // For the middle node this subtraction wraps round, but k is then not used: the branch
        // that reads it asks for i > 0 when there is a centre.
        const std::size_t k = conCentro ? i - 1 : i;
        if ((!conCentro || i > 0) && enElCirculo > 1) {
            // Angle 0 is the top. Since y grows downwards, adding the sine and subtracting the
            // cosine goes clockwise: with four nodes, k = 1 lands on the right and k = 2 at the
            // bottom.
            const double angulo = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(enElCirculo);
            cx += radio * std::sin(angulo);
            cy -= radio * std::cos(angulo);
        } else if (conCentro && i > 0) {
            // A single node around the centre has no neighbours to share the circle with and goes
            // straight above the middle.
            cy -= radio;
        }
        d.cajas.push_back({cx - diametro / 2, cy - diametro / 2, diametro, diametro, "ellipse"});
    }
    return d;
}

// Boxes side by side, or one above the other for the vertical layouts.
Dibujo Lista(std::size_t n, double ancho, double alto, bool vertical) {
    Dibujo d;
    // n boxes and n - 1 gaps of a tenth of a box fill the length. For 3 boxes in 320 the divisor
    // is 3.2, so each box is 100 long and they start at 0, 110 and 220.
    const double largo = (vertical ? alto : ancho) / (static_cast<double>(n) * 1.1 - 0.1);
    for (std::size_t i = 0; i < n; ++i) {
        const double desde = static_cast<double>(i) * largo * 1.1;
        d.cajas.push_back(vertical ? Caja{0, desde, ancho, largo, "rect"} : Caja{desde, 0, largo, alto, "rect"});
    }
    return d;
}

Dibujo Disponer(std::string_view identificador, const std::vector<NodoDeDiagrama>& nodos, double ancho,
                double alto) {
    // Without a slash, rfind returns npos and adding 1 wraps to 0, so a bare name is taken whole.
    // The list case below looks at this last piece, not at the full identifier, to tell the
    // vertical layouts.
    const auto nombre = identificador.substr(identificador.rfind('/') + 1);
    Dibujo d;
    switch (FamiliaDe(identificador)) {
        case Familia::Jerarquia: d = Jerarquia(nodos, ancho, alto); break;
        case Familia::Piramide: d = Piramide(nodos.size(), ancho, alto); break;
        case Familia::Circulo:
            d = Circulo(nodos.size(), ancho, alto, false, NumeroDeDiagrama(identificador) == msoDiagramVenn);
            break;
        case Familia::Radial: d = Circulo(nodos.size(), ancho, alto, true, false); break;
        case Familia::Lista: d = Lista(nodos.size(), ancho, alto, nombre.starts_with("v")); break;
    }
    for (std::size_t i = 0; i < nodos.size(); ++i)
        if (!nodos[i].geometria.empty()) {
            // A node's own shape replaces the one the family chose but keeps its place and size.
            // The guide is cleared because it was worked out for the family's shape and could mean
            // something else in another preset.
            d.cajas[i].geometria = nodos[i].geometria;
            d.cajas[i].ajuste = -1;
        }
    return d;
}

std::string Xfrm(double x, double y, double cx, double cy, std::string_view elemento) {
    const std::string e(elemento);
    // The same offset and extent serve the shape, its text box and the slide's frame; only the
    // outer element's name differs. Arguments are in points.
    return "<" + e + "><a:off x=\"" + Emu(x) + "\" y=\"" + Emu(y) + "\"/><a:ext cx=\"" + Emu(cx) + "\" cy=\"" +
           Emu(cy) + "\"/></" + e + ">";
}

// The drawing part: connectors first, then one shape per node. `ids` are
// the nodes' model ids, `idsDeConexion` those of their connections to their
// parents (empty for a node without parent).
std::string XmlDeDibujo(const Dibujo& d, const std::vector<NodoDeDiagrama>& nodos, const std::vector<std::string>& ids,
                        const std::vector<std::string>& idsDeConexion) {
    std::string arbol;
    const auto inicio = [](const std::string& id) {
        // Leaves dsp:spPr and dsp:sp open: both loops below add the geometry, fill and line and
        // then close them.
        return "<dsp:sp modelId=\"" + id + "\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr>";
    };
    // Shapes are painted in document order, so writing the connectors first puts the boxes on top
    // of the line ends.
    for (const Linea& l : d.lineas) {
        // The path's box, and its points within it.
        double x = l.puntos.front().x, y = l.puntos.front().y, x2 = x, y2 = y;
        for (const Punto& p : l.puntos) {
            x = std::min(x, p.x), y = std::min(y, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
        }
        std::string camino;
        for (const Punto& p : l.puntos) {
            const char* paso = camino.empty() ? "a:moveTo" : "a:lnTo";
            // Points are written relative to the box's corner, and the path's w and h below equal
            // the box's size, so they are not scaled. A path from (100, 50) to (40, 90) has its
            // corner at (40, 50) and is written as (60, 0) to (0, 40).
            camino += std::string("<") + paso + "><a:pt x=\"" + Emu(p.x - x) + "\" y=\"" + Emu(p.y - y) + "\"/></" + paso + ">";
        }
        // The line carries the id of the connection that it draws. Only nodes with a parent have
        // lines, so the empty ids of root nodes are not used here.
        arbol += inicio(idsDeConexion[l.hijo]) + Xfrm(x, y, x2 - x, y2 - y, "a:xfrm") +
                 "<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
                 "<a:pathLst><a:path w=\"" + Emu(x2 - x) + "\" h=\"" + Emu(y2 - y) + "\">" + camino +
                 "</a:path></a:pathLst></a:custGeom><a:noFill/><a:ln w=\"12700\"><a:solidFill>"
                 "<a:srgbClr val=\"404040\"/></a:solidFill></a:ln></dsp:spPr></dsp:sp>";
    }
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        const Caja& c = d.cajas[i];
        const std::string relleno = nodos[i].relleno.empty() ? std::string(kRellenoPorDefecto) : nodos[i].relleno;
        const std::string ajuste =
            c.ajuste < 0 ? "<a:avLst/>" : "<a:avLst><a:gd name=\"adj\" fmla=\"val " + std::to_string(c.ajuste) + "\"/></a:avLst>";
        // Geometry and fill come from the caller's nodes or from a file, so they are escaped
        // before going into an attribute. The text box repeats the shape's box.
        arbol += inicio(ids[i]) + Xfrm(c.x, c.y, c.ancho, c.alto, "a:xfrm") + "<a:prstGeom prst=\"" + Texto(c.geometria) +
                 "\">" + ajuste + "</a:prstGeom><a:solidFill><a:srgbClr val=\"" + Texto(relleno) +
                 "\"/></a:solidFill><a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
                 "</a:ln></dsp:spPr><dsp:txBody><a:bodyPr anchor=\"ctr\"/><a:lstStyle/>" + Parrafos(nodos[i].texto, true) +
                 "</dsp:txBody>" + Xfrm(c.x, c.y, c.ancho, c.alto, "dsp:txXfrm") + "</dsp:sp>";
    }
    return "<dsp:drawing xmlns:dgm=\"" + std::string(kNsDgm) + "\" xmlns:dsp=\"" + std::string(kNsDsp) +
           "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dsp:spTree><dsp:nvGrpSpPr>"
           "<dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>" + arbol +
           "</dsp:spTree></dsp:drawing>";
}

// ---------------------------------------------------------------- the data model
// The data part of new nodes: the document point, one point per node, each
// node's connection to its parent; `dibujo` the slide's relationship to the
// drawing.
std::string XmlDeDatos(std::string_view identificador, const std::vector<NodoDeDiagrama>& nodos,
                       std::string_view dibujo) {
    // The document point takes id 0, and the nodes use i + 1. The top-level nodes hang from this
    // point, and LeerNodos begins its walk here.
    std::string puntos = "<dgm:pt modelId=\"" + IdDeModelo(0) + "\" type=\"doc\"><dgm:prSet loTypeId=\"" +
                         Texto(identificador) + "\" qsTypeId=\"" + std::string(kOfficeArt) + std::string(kEstiloRapido) +
                         "\" csTypeId=\"" + std::string(kOfficeArt) + std::string(kColores) +
                         "\"/><dgm:spPr/><dgm:t><a:bodyPr/><a:lstStyle/>" + Parrafos("") + "</dgm:t></dgm:pt>";
    std::string conexiones;
    const auto padres = Padres(nodos);
    // A missing key starts at 0, so siblings are numbered 0, 1, 2 in node order. Top-level nodes
    // share the key -1.
    std::map<int, int> ordenes;  // children so far, by parent
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        const NodoDeDiagrama& n = nodos[i];
        std::string spPr;
        // The node's own shape and fill are stored in its point as well as in the drawing, because
        // LeerNodos takes them from here when the drawing is made again.
        if (!n.geometria.empty()) spPr += "<a:prstGeom prst=\"" + Texto(n.geometria) + "\"><a:avLst/></a:prstGeom>";
        if (!n.relleno.empty()) spPr += "<a:solidFill><a:srgbClr val=\"" + Texto(n.relleno) + "\"/></a:solidFill>";
        puntos += "<dgm:pt modelId=\"" + IdDeModelo(i + 1) + "\"" + (n.asistente ? " type=\"asst\"" : "") +
                  "><dgm:prSet phldrT=\"[Texto]\"/>" + (spPr.empty() ? "<dgm:spPr/>" : "<dgm:spPr>" + spPr + "</dgm:spPr>") +
                  "<dgm:t><a:bodyPr/><a:lstStyle/>" + Parrafos(n.texto) + "</dgm:t></dgm:pt>";
        // Node p has model number p + 1, and -1 becomes 0, the document point.
        const std::size_t padre = padres[i] < 0 ? 0 : static_cast<std::size_t>(padres[i]) + 1;
        // NuevoGrafico passes the same numbers, 1000 + i for connections and i + 1 for nodes, to
        // the drawing. Change them in both places or the drawing's shapes no longer refer to the
        // data.
        conexiones += "<dgm:cxn modelId=\"" + IdDeModelo(1000 + i) + "\" srcId=\"" + IdDeModelo(padre) +
                      "\" destId=\"" + IdDeModelo(i + 1) + "\" srcOrd=\"" + std::to_string(ordenes[padres[i]]++) +
                      "\" destOrd=\"0\"/>";
    }
    // relId ties this data to its drawing through the slide's relationship, so the drawing's
    // relationship must exist before this text is made.
    return "<dgm:dataModel xmlns:dgm=\"" + std::string(kNsDgm) +
           "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dgm:ptLst>" + puntos +
           "</dgm:ptLst><dgm:cxnLst>" + conexiones +
           "</dgm:cxnLst><dgm:bg/><dgm:whole/><dgm:extLst><a:ext uri=\"" + std::string(kNsDsp) +
           "\"><dsp:dataModelExt xmlns:dsp=\"" + std::string(kNsDsp) + "\" relId=\"" + std::string(dibujo) +
           "\" minVer=\"" + std::string(kNsDgm) + "\"/></a:ext></dgm:extLst></dgm:dataModel>";
}

// A node read from a data model, with what ties it there.
struct NodoLeido {
    NodoDeDiagrama nodo;
    pugi::xml_node punto, conexion;  // its point and its connection to its parent
    std::string id;
};

bool EsNodo(pugi::xml_node punto) {
    // A point without a type is a node by the schema's default. Other types, such as the document,
    // transitions and presentation points, are not nodes of the user's text.
    std::string_view tipo = punto.attribute("type").as_string();
    return tipo.empty() || tipo == "node" || tipo == "asst";
}

bool EsDeJerarquia(pugi::xml_node conexion) {
    // The default type is parOf, from parent to child. Connections that link nodes to their
    // presentation are left out, or they would show up as children.
    std::string_view tipo = conexion.attribute("type").as_string();
    return tipo.empty() || tipo == "parOf";
}

// The connections of a data model that hang nodes from `id`, in their order.
std::vector<pugi::xml_node> ConexionesDe(pugi::xml_node datos, std::string_view id) {
    std::vector<pugi::xml_node> r;
    for (auto c : HijosL(HijoL(datos, "cxnLst"), "cxn"))
        if (EsDeJerarquia(c) && id == c.attribute("srcId").as_string()) r.push_back(c);
    // Being stable, the sort keeps file order among connections with equal or missing srcOrd.
    std::stable_sort(r.begin(), r.end(), [](pugi::xml_node a, pugi::xml_node b) {
        return a.attribute("srcOrd").as_int() < b.attribute("srcOrd").as_int();
    });
    return r;
}

std::string TextoDePunto(pugi::xml_node punto) {
    std::string r;
    bool primero = true;
    for (auto p : HijosL(HijoL(punto, "t"), "p")) {
        if (!primero) r += '\r';
        primero = false;
        // The runs of a paragraph are joined and paragraphs are parted with "\r", the form that
        // Parrafos splits again when the drawing is written.
        for (auto t : p.select_nodes(".//*[local-name()='t']")) r += t.node().text().as_string();
    }
    return r;
}

std::vector<NodoLeido> LeerNodos(pugi::xml_node datos) {
    std::map<std::string, pugi::xml_node, std::less<>> puntos;
    pugi::xml_node documento;
    for (auto pt : HijosL(HijoL(datos, "ptLst"), "pt")) {
        puntos[pt.attribute("modelId").as_string()] = pt;
        if (std::string_view(pt.attribute("type").as_string()) == "doc" && !documento) documento = pt;
    }
    std::vector<NodoLeido> r;
    std::set<std::string, std::less<>> vistos;
    auto recorre = [&](auto& self, std::string_view id, long nivel) -> void {
        for (auto c : ConexionesDe(datos, id)) {
            auto destino = c.attribute("destId").as_string();
            auto pt = puntos.find(destino);
            // Connections to missing points or to points that are not nodes are passed over. A
            // node already visited is skipped too, which keeps a cycle in the file from recursing
            // forever and a node with two parents from being listed twice.
            if (pt == puntos.end() || !EsNodo(pt->second) || !vistos.insert(pt->first).second) continue;
            NodoLeido n;
            n.punto = pt->second;
            n.conexion = c;
            n.id = pt->first;
            n.nodo.texto = TextoDePunto(n.punto);
            n.nodo.nivel = nivel;
            n.nodo.asistente = std::string_view(n.punto.attribute("type").as_string()) == "asst";
            auto spPr = HijoL(n.punto, "spPr");
            n.nodo.geometria = HijoL(spPr, "prstGeom").attribute("prst").as_string();
            n.nodo.relleno = HijoL(HijoL(spPr, "solidFill"), "srgbClr").attribute("val").as_string();
            // Added before its children, so the list has parents first. With levels that follow
            // the depth, Padres finds the same tree again.
            r.push_back(n);
            self(self, pt->first, nivel + 1);
        }
    };
    // The document point itself is not listed; its children start at level 1. A data model without
    // one gives no nodes.
    if (documento) recorre(recorre, documento.attribute("modelId").as_string(), 1);
    return r;
}

// ---------------------------------------------------------------- the graphic's parts
struct Partes {
    std::string datos, dibujo, disposicion;
};

Partes PartesDe(const Shape& grafico) {
    if (!grafico.HasSmartArt())
        Falla(errp::NoEncontrado, "SmartArt: la forma '" + grafico.Name() + "' no es un diagrama.");
    Presentation& p = grafico.Parent();
    auto datos = ParteDeDiagrama(p, grafico.Parte(), grafico.Xml(), "dm");
    if (!datos) Falla(errp::NoEncontrado, "SmartArt: el diagrama '" + grafico.Name() + "' no tiene datos.");
    Partes r;
    r.datos = *datos;
    // A missing drawing is not an error: the empty name tells QuitarNodoDeDiagrama to change the
    // data alone.
    r.dibujo = DibujoDeDiagrama(p, grafico.Parte(), grafico.Xml()).value_or("");
    if (auto lo = ParteDeDiagrama(p, grafico.Parte(), grafico.Xml(), "lo"))
        r.disposicion = p.RaizDe(*lo).attribute("uniqueId").as_string();
    return r;
}

// Writes the parts of a new graphic and its frame into `marco`, with the
// placeholder `ph` (a <p:ph> to copy) when given.
void NuevoGrafico(pugi::xml_document& marco, Presentation& p, const std::string& diapositiva, std::string_view disposicion,
                  const std::vector<NodoDeDiagrama>& nodos, long id, double izquierda, double arriba, double ancho,
                  double alto, pugi::xml_node ph) {
    // Levels are checked before the first part is created, so a refused call leaves no parts or
    // relationships behind.
    for (const auto& n : nodos)
        if (n.nivel < 1) Falla(err::LlamadaNoValida, "AddSmartArt: el nivel de un nodo empieza en 1.");
    opc::Paquete& pk = p.Paquete();
    const std::string rel(xml::kRel), ct(kTipoDgm), identificador = Identificador(disposicion);
    // The parts of one graphic share their number.
    const std::string datos = xml::ParteLibre(pk, "/ppt/diagrams/data", ".xml");
    // What is left includes the extension: "/ppt/diagrams/data3.xml" gives "3.xml", which the
    // other names take over unchanged.
    const std::string n = datos.substr(std::string_view("/ppt/diagrams/data").size());
    const std::string dibujo = "/ppt/diagrams/drawing" + n;
    std::vector<std::string> ids, idsDeConexion;
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        // These must match the ids that XmlDeDatos writes for the same nodes.
        ids.push_back(IdDeModelo(i + 1));
        idsDeConexion.push_back(IdDeModelo(1000 + i));
    }
    // The drawing is written first because the data names the drawing's relationship, whose id is
    // known only once it has been made.
    opc::ParsearXmlSeguro(pk.NuevaXml(dibujo, kTipoDibujo),
                          XmlDeDibujo(Disponer(identificador, nodos, ancho, alto), nodos, ids, idsDeConexion), dibujo);
    const std::string rDibujo = xml::Relacionar(pk, diapositiva, kRelDibujo, dibujo);
    opc::ParsearXmlSeguro(pk.NuevaXml(datos, ct + "diagramData+xml"), XmlDeDatos(identificador, nodos, rDibujo), datos);
    const std::string rDatos = xml::Relacionar(pk, diapositiva, rel + "diagramData", datos);
    // The layout definition, quick style and colours: a definition element
    // named by the identifier the data names; the slide's relationship to it.
    const auto definicion = [&](std::string_view parte, std::string_view tipo, std::string_view elemento,
                                const std::string& uniqueId, std::string_view relacion) {
        const std::string nombre = "/ppt/diagrams/" + std::string(parte) + n, e(elemento);
        opc::ParsearXmlSeguro(pk.NuevaXml(nombre, ct + std::string(tipo)),
                              "<dgm:" + e + " xmlns:dgm=\"" + std::string(kNsDgm) +
                                  "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" uniqueId=\"" +
                                  Texto(uniqueId) + "\"><dgm:title val=\"\"/><dgm:desc val=\"\"/></dgm:" + e + ">",
                              nombre);
        return xml::Relacionar(pk, diapositiva, rel + std::string(relacion), nombre);
    };
    // The identifier becomes the definition's uniqueId, which PartesDe reads back to choose the
    // family when the graphic is drawn again.
    const std::string rDiseno = definicion("layout", "diagramLayout+xml", "layoutDef", identificador, "diagramLayout");
    const std::string rEstilo = definicion("quickStyle", "diagramStyle+xml", "styleDef",
                                           std::string(kOfficeArt) + std::string(kEstiloRapido), "diagramQuickStyle");
    const std::string rColores = definicion("colors", "diagramColors+xml", "colorsDef",
                                            std::string(kOfficeArt) + std::string(kColores), "diagramColors");
    // The frame declares its own namespaces, so its prefixes hold once the element is copied out
    // of this temporary document.
    opc::ParsearXmlSeguro(
        marco,
        "<p:graphicFrame xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
        " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:nvGraphicFramePr><p:cNvPr id=\"" +
            std::to_string(id) + "\" name=\"Diagrama " + std::to_string(id - 1) +
            "\"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>" + Xfrm(izquierda, arriba, ancho, alto, "p:xfrm") +
            "<a:graphic><a:graphicData uri=\"" + std::string(kNsDgm) + "\"><dgm:relIds xmlns:dgm=\"" +
            std::string(kNsDgm) + "\" r:dm=\"" + rDatos + "\" r:lo=\"" + rDiseno + "\" r:qs=\"" + rEstilo +
            "\" r:cs=\"" + rColores + "\"/></a:graphicData></a:graphic></p:graphicFrame>",
        "diagrama");
    if (ph) {
        // The attributes of the old placeholder are copied one by one, so the graphic keeps
        // filling the same placeholder of the layout.
        auto nuevo = marco.first_child().child("p:nvGraphicFramePr").child("p:nvPr").append_child("p:ph");
        for (auto a : ph.attributes()) nuevo.append_attribute(a.name()) = a.value();
    }
}

}  // namespace

Shape Shapes::AddSmartArt(std::string_view disposicion, double izquierda, double arriba, double ancho, double alto,
                          const std::vector<NodoDeDiagrama>& nodos) {
    pugi::xml_document marco;
    NuevoGrafico(marco, *p_, parte_, disposicion, nodos, NuevoId(), izquierda, arriba, ancho, alto, {});
    // The frame is copied into the slide because the temporary document goes away on return. Being
    // appended last, it is drawn above the shapes already there.
    auto nuevo = Arbol().append_copy(marco.first_child());
    p_->Cambio();
    return Shape(*p_, parte_, nuevo);
}

Shape ConvertirEnSmartArt(const Shape& marcador, std::string_view disposicion) {
    std::vector<NodoDeDiagrama> nodos;
    auto texto = marcador.TextFrame().TextRange();
    for (long i = 1; i <= texto.ParagraphsCount(); ++i) {
        auto parrafo = texto.Paragraphs(i);
        std::string t = parrafo.Text();
        while (!t.empty() && (t.back() == '\r' || t.back() == '\n' || t.back() == '\v')) t.pop_back();
        // Paragraphs left empty once their line ends are stripped make no node.
        if (t.empty()) continue;
        NodoDeDiagrama n;
        n.texto = std::move(t);
        n.nivel = std::max(1L, parrafo.IndentLevel());
        nodos.push_back(std::move(n));
    }
    // A level below the first has no node to hang from: it starts at 1.
    long menor = nodos.empty() ? 1 : nodos.front().nivel;
    for (auto& n : nodos) menor = std::min(menor, n.nivel);
    // Lowers the levels together, so that the shallowest becomes 1 and the differences stay: 2, 3,
    // 2 turns into 1, 2, 1.
    for (auto& n : nodos) n.nivel -= menor - 1;
    return ConvertirEnSmartArt(marcador, disposicion, nodos);
}

Shape ConvertirEnSmartArt(const Shape& marcador, std::string_view disposicion, const std::vector<NodoDeDiagrama>& nodos) {
    auto ph = MarcadorDe(marcador.Xml());
    if (!ph || Local(marcador.Xml()) != "sp")
        Falla(errp::NoEncontrado, "ConvertToSmartArt: la forma '" + marcador.Name() + "' no es un marcador de texto.");
    Presentation& p = marcador.Parent();
    const std::string parte = marcador.Parte();
    pugi::xml_document marco;
    // The graphic takes over the placeholder's id, position and size. They are read here, while
    // the placeholder is still in the slide.
    NuevoGrafico(marco, p, parte, disposicion, nodos, marcador.Id(), marcador.Left(), marcador.Top(), marcador.Width(),
                 marcador.Height(), ph);
    auto anterior = marcador.Xml();
    // Inserted before the old shape and only then is that one removed, so the graphic keeps its
    // place in the drawing order. The caller's marcador refers to a removed node afterwards; the
    // returned Shape takes its place.
    auto nuevo = anterior.parent().insert_copy_before(marco.first_child(), anterior);
    anterior.parent().remove_child(anterior);
    p.Cambio();
    return Shape(p, parte, nuevo);
}

std::vector<NodoDeDiagrama> NodosDeDiagrama(const Shape& grafico) {
    std::vector<NodoDeDiagrama> r;
    // In the order QuitarNodoDeDiagrama counts in: the node at position k here is removed with
    // index k + 1.
    for (auto& n : LeerNodos(grafico.Parent().RaizDe(PartesDe(grafico).datos))) r.push_back(std::move(n.nodo));
    return r;
}

void QuitarNodoDeDiagrama(const Shape& grafico, long indice) {
    Presentation& p = grafico.Parent();
    const Partes partes = PartesDe(grafico);
    auto datos = p.RaizDe(partes.datos);
    auto nodos = LeerNodos(datos);
    if (indice < 1 || indice > static_cast<long>(nodos.size()))
        Falla(errp::NoEncontrado, "AllNodes.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(nodos.size()) + ".");
    // Found by its place in the depth-first list, so 2 is the first child of the first node when
    // it has one, not the second top-level node.
    const NodoLeido quitado = nodos[static_cast<std::size_t>(indice - 1)];
    // Its children take its place among its parent's.
    const std::string padre = quitado.conexion.attribute("srcId").as_string();
    std::vector<pugi::xml_node> hermanos;
    for (auto c : ConexionesDe(datos, padre)) {
        if (c == quitado.conexion) {
            // If A, B, C are siblings and B, with children x and y, goes, the order becomes A, x,
            // y, C. The children are tied to the new parent here, before the clean-up below, which
            // would otherwise delete their connections along with the node's.
            for (auto h : ConexionesDe(datos, quitado.id)) {
                xml::PonerAtributo(h, "srcId", padre);
                hermanos.push_back(h);
            }
        } else {
            hermanos.push_back(c);
        }
    }
    // Numbered again from 0, because the children bring the order they had under the removed node
    // and would clash with their new siblings.
    for (std::size_t k = 0; k < hermanos.size(); ++k)
        xml::PonerAtributo(hermanos[k], "srcOrd", static_cast<long long>(k));
    // The node goes with its connection, the points that stand for the
    // connection, and what presents the node.
    std::set<std::string, std::less<>> fuera{quitado.id};
    for (const char* a : {"parTransId", "sibTransId"})
        if (auto v = quitado.conexion.attribute(a); *v.as_string()) fuera.insert(v.as_string());
    auto ptLst = HijoL(datos, "ptLst"), cxnLst = HijoL(datos, "cxnLst");
    // Presentation points name the node they show in presAssocID. Their own ids join the set, so
    // the connections that lead to or from them are removed as well.
    for (auto pt : HijosL(ptLst, "pt"))
        if (fuera.contains(HijoL(pt, "prSet").attribute("presAssocID").as_string()))
            fuera.insert(pt.attribute("modelId").as_string());
    cxnLst.remove_child(quitado.conexion);
    for (auto pt : HijosL(ptLst, "pt"))
        if (fuera.contains(pt.attribute("modelId").as_string())) ptLst.remove_child(pt);
    // Clears connections with an end in the removed set, such as those to presentation points, so
    // that none refers to a point that is gone.
    for (auto c : HijosL(cxnLst, "cxn"))
        if (fuera.contains(c.attribute("srcId").as_string()) || fuera.contains(c.attribute("destId").as_string()))
            cxnLst.remove_child(c);
    // The drawing shows the data again, in the graphic's box.
    if (!partes.dibujo.empty()) {
        std::vector<NodoDeDiagrama> quedan;
        std::vector<std::string> ids, idsDeConexion;
        // The nodes are read again after the clean-up, so their levels reflect the children that
        // moved up. The file's own ids are used instead of generated ones, which keeps the new
        // drawing tied to the data whichever program wrote it.
        for (auto& n : LeerNodos(datos)) {
            quedan.push_back(n.nodo);
            ids.push_back(n.id);
            idsDeConexion.push_back(n.conexion.attribute("modelId").as_string());
        }
        // Replaces the content of the existing drawing part, so its name and the slide's
        // relationship to it stay as they are.
        opc::ParsearXmlSeguro(
            p.Paquete().Xml(partes.dibujo),
            XmlDeDibujo(Disponer(partes.disposicion, quedan, grafico.Width(), grafico.Height()), quedan, ids, idsDeConexion),
            partes.dibujo);
    }
    p.Cambio();
}

}  // namespace tervoxa::diapo
