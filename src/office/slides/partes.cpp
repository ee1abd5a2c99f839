/*
 * Finds what a shape inherits from its layout and master (placeholder, colours, text styles) and
 * builds the markup of a new slide. SuperioresDe names the parts above a part, MarcadorEn matches
 * a placeholder within one part, and ColoresDe gathers the theme and colour maps that
 * ResolverColor turns into RGB. CadenaEnMemo brings text inheritance together in a CadenaDeTexto,
 * taking what a whole part shares from ContextoDe; both keep their result in the presentation's
 * memo through Recordado. Results hold pugi node handles, not copies of the markup, so they are
 * good only while those nodes exist.
 */
#include "office/slides/partes.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

#include "office/slides/falla.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

// Like the lists below, this holds local names without prefix, as views of string literals in a
// static vector, so the reference returned stays good for the whole run. Alternatives that share
// one place in the schema, such as custGeom and prstGeom in OrdenDeSpPr, are listed side by side;
// what counts is the order between an element and its neighbours.
const std::vector<std::string_view>& OrdenDePresentacion() {
    static const std::vector<std::string_view> o{
        "sldMasterIdLst", "notesMasterIdLst", "handoutMasterIdLst", "sldIdLst", "sldSz",
        "notesSz", "smartTags", "embeddedFontLst", "custShowLst", "photoAlbum",
        "custDataLst", "kinsoku", "defaultTextStyle", "modifyVerifier", "extLst"};
    return o;
}

const std::vector<std::string_view>& OrdenDeForma() {
    static const std::vector<std::string_view> o{"nvSpPr", "spPr", "style", "txBody", "extLst"};
    return o;
}

const std::vector<std::string_view>& OrdenDeSpPr() {
    static const std::vector<std::string_view> o{"xfrm", "custGeom", "prstGeom", "noFill", "solidFill",
                                                 "gradFill", "blipFill", "pattFill", "grpFill", "ln",
                                                 "effectLst", "effectDag", "scene3d", "sp3d", "extLst"};
    return o;
}

const std::vector<std::string_view>& OrdenDeCuerpo() {
    static const std::vector<std::string_view> o{"bodyPr", "lstStyle", "p"};
    return o;
}

const std::vector<std::string_view>& OrdenDePPr() {
    static const std::vector<std::string_view> o{
        "lnSpc", "spcBef", "spcAft", "buClrTx", "buClr", "buSzTx", "buSzPct", "buSzPts", "buFontTx",
        "buFont", "buNone", "buAutoNum", "buChar", "buBlip", "tabLst", "defRPr", "extLst"};
    return o;
}

// Here ln comes before the fills, while in OrdenDeSpPr it comes after them, so the two lists
// cannot stand in for each other.
const std::vector<std::string_view>& OrdenDeRPr() {
    static const std::vector<std::string_view> o{
        "ln", "noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill", "effectLst", "effectDag",
        "highlight", "uLnTx", "uLn", "uFillTx", "uFill", "latin", "ea", "cs", "sym", "hlinkClick",
        "hlinkMouseOver", "rtl", "extLst"};
    return o;
}

// A line takes fewer fills than a shape: blipFill and grpFill have no place in this list, though
// EsRelleno accepts them.
const std::vector<std::string_view>& OrdenDeLn() {
    static const std::vector<std::string_view> o{"noFill", "solidFill", "gradFill", "pattFill", "prstDash",
                                                 "custDash", "round", "bevel", "miter", "headEnd",
                                                 "tailEnd", "extLst"};
    return o;
}

bool EsRelleno(std::string_view l) {
    return l == "noFill" || l == "solidFill" || l == "gradFill" || l == "blipFill" || l == "pattFill" ||
           l == "grpFill";
}

// The next sibling is read before the removal, because a removed node no longer leads to the rest
// of the list.
void QuitarRellenos(pugi::xml_node n) {
    for (auto h = n.first_child(); h;) {
        auto sig = h.next_sibling();
        if (EsRelleno(Local(h))) n.remove_child(h);
        h = sig;
    }
}

// ---------------------------------------------------------------- parts
pugi::xml_node ArbolDe(pugi::xml_node raiz) { return HijoL(HijoL(raiz, "cSld"), "spTree"); }

// Gives direct children only: a group counts as one shape and its members are not listed. For an
// AlternateContent the node returned is the shape inside the wrapper, so its parent is the Choice
// or Fallback and not `arbol`.
std::vector<pugi::xml_node> FormasDe(pugi::xml_node arbol) {
    std::vector<pugi::xml_node> r;
    r.reserve(32);
    for (auto h : arbol.children()) {
        auto l = Local(h);
        if (l == "sp" || l == "pic" || l == "grpSp" || l == "graphicFrame" || l == "cxnSp" || l == "contentPart") {
            r.push_back(h);
        } else if (l == "AlternateContent") {
            // The first choice stands for the shape (the editor's own
            // writing wraps newer shapes this way).
            auto eleccion = HijoL(h, "Choice");
            // Fallback is looked at only when there is no Choice at all. With neither, the null
            // node has no first child and nothing is added.
            if (!eleccion) eleccion = HijoL(h, "Fallback");
            if (auto f = eleccion.first_child()) r.push_back(f);
        }
    }
    return r;
}

// The wrapper's name changes with the kind of shape (nvSpPr, nvPicPr, nvGrpSpPr), so it is known
// by its "nv" prefix. The first such child decides: if it holds no nvPr the result is null, and
// MarcadorDe then finds no placeholder.
pugi::xml_node PropiedadesNoVisuales(pugi::xml_node forma) {
    for (auto h : forma.children()) {
        auto l = Local(h);
        if (l.size() > 2 && l.substr(0, 2) == "nv") return HijoL(h, "nvPr");
    }
    return {};
}

pugi::xml_node MarcadorDe(pugi::xml_node forma) { return HijoL(PropiedadesNoVisuales(forma), "ph"); }

namespace {

// The view points into the document's own text, so it must not be kept past a change to that
// attribute.
std::string_view TipoDe(pugi::xml_node ph) {
    auto t = ph.attribute("type");
    return t ? std::string_view(t.value()) : std::string_view("obj");
}

// The master holds one placeholder per family: title, body, date, footer,
// slide number (and header).
std::string_view FamiliaEnPatron(std::string_view tipo) {
    // Whatever is neither a title nor one of the four small kinds falls to the body: "subTitle",
    // "obj" and "pic" all give "body". MarcadorEn uses this to match on a master, and CadenaEnMemo
    // to choose among the master's text styles.
    if (tipo == "ctrTitle" || tipo == "title") return "title";
    if (tipo == "dt" || tipo == "ftr" || tipo == "sldNum" || tipo == "hdr") return tipo;
    return "body";
}

}  // namespace

// Two passes: the index is tried over all the shapes before any kind is compared, so a later shape
// with the right index wins over an earlier one of the same kind. On a master the index is ignored
// and only the family counts. Null when `ph` is null or nothing matches.
pugi::xml_node MarcadorEn(Presentation& p, const std::string& parte, pugi::xml_node ph) {
    if (!ph) return {};
    auto raiz = p.RaizDe(parte);
    bool esPatron = Local(raiz) == "sldMaster";
    auto formas = FormasDe(ArbolDe(raiz));
    auto tipo = TipoDe(ph);
    auto idx = ph.attribute("idx");
    if (!esPatron && idx) {
        for (auto f : formas) {
            auto otro = MarcadorDe(f);
            // as_uint gives 0 for a missing attribute, so without the last test a placeholder with
            // no idx would match one with idx 0.
            if (otro && otro.attribute("idx").as_uint() == idx.as_uint() && otro.attribute("idx")) return f;
        }
    }
    for (auto f : formas) {
        auto otro = MarcadorDe(f);
        if (!otro) continue;
        // A layout needs the very same kind, while a master compares families: a "subTitle" finds
        // the master's "body" there.
        if (esPatron ? FamiliaEnPatron(TipoDe(otro)) == FamiliaEnPatron(tipo) : TipoDe(otro) == tipo) return f;
    }
    // Reached when a layout has no centred title of its own. A master needs no such step, as
    // FamiliaEnPatron already puts both titles in one family.
    if (!esPatron && tipo == "ctrTitle") {
        for (auto f : formas)
            if (auto otro = MarcadorDe(f); otro && TipoDe(otro) == "title") return f;
    }
    return {};
}

// A slide reaches its master only through its layout, so without a layout both stay empty. A
// layout fills only `patron`, being itself the layout, and a master fills neither.
Superiores SuperioresDe(Presentation& p, const std::string& parte) {
    Superiores s;
    auto tipo = Local(p.RaizDe(parte));
    if (tipo == "sld") {
        s.diseno = p.Relacionada(parte, "slideLayout");
        if (s.diseno) s.patron = p.Relacionada(*s.diseno, "slideMaster");
    } else if (tipo == "sldLayout") {
        s.patron = p.Relacionada(parte, "slideMaster");
    }
    return s;
}

void NuevaDiapositiva(pugi::xml_document& doc, Presentation& p, const std::string& diseno) {
    auto raiz = doc.append_child("p:sld");
    raiz.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    raiz.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    raiz.append_attribute("xmlns:p") = "http://schemas.openxmlformats.org/presentationml/2006/main";
    auto arbol = raiz.append_child("p:cSld").append_child("p:spTree");
    auto nv = arbol.append_child("p:nvGrpSpPr");
    auto c = nv.append_child("p:cNvPr");
    // The tree itself takes id 1, which is why the shapes below are numbered from 2.
    c.append_attribute("id") = 1;
    c.append_attribute("name") = "";
    nv.append_child("p:cNvGrpSpPr");
    nv.append_child("p:nvPr");
    arbol.append_child("p:grpSpPr");
    int id = 2;
    for (auto f : FormasDe(ArbolDe(p.RaizDe(diseno)))) {
        auto ph = MarcadorDe(f);
        // Placeholders are taken only from plain shapes; pictures, groups, frames and connectors
        // of the layout are not carried over.
        if (!ph || Local(f) != "sp") continue;
        auto tipo = TipoDe(ph);
        if (tipo == "dt" || tipo == "ftr" || tipo == "sldNum" || tipo == "hdr") continue;
        auto sp = arbol.append_child("p:sp");
        auto nvSp = sp.append_child("p:nvSpPr");
        auto cnv = nvSp.append_child("p:cNvPr");
        cnv.append_attribute("id") = id++;
        cnv.append_attribute("name") = AtributoL(xml::BuscarL(f, "cNvPr"), "name").c_str();
        nvSp.append_child("p:cNvSpPr").append_child("a:spLocks").append_attribute("noGrp") = 1;
        auto nvPr = nvSp.append_child("p:nvPr");
        auto nuevo = nvPr.append_child("p:ph");
        // Type, idx and the rest are copied as they stand, so that MarcadorEn can later lead from
        // the new shape back to this layout placeholder. The empty spPr and lstStyle leave
        // position and text styles to be inherited.
        for (auto a : ph.attributes()) nuevo.append_attribute(a.name()) = a.value();
        sp.append_child("p:spPr");
        auto cuerpo = sp.append_child("p:txBody");
        cuerpo.append_child("a:bodyPr");
        cuerpo.append_child("a:lstStyle");
        // The schema asks for at least one paragraph in a text body, even an empty one.
        cuerpo.append_child("a:p");
    }
    // This states that the slide keeps the master's colour map; ColoresDe looks for
    // overrideClrMapping and so finds no override here.
    raiz.append_child("p:clrMapOvr").append_child("a:masterClrMapping");
}

// ---------------------------------------------------------------- colours
Colores ColoresDe(Presentation& p, const std::string& parte) {
    // Collects the sources of a part's colours without resolving any. The part's own override goes
    // in before its layout's, since ResolverColor takes the first that names a colour. When the
    // part is a layout, `sup.diseno` is empty and its override is added just once; a master is not
    // asked for one.
    Colores c;
    auto raiz = p.RaizDe(parte);
    auto sup = SuperioresDe(p, parte);
    auto sobre = [&](pugi::xml_node r) {
        if (auto o = HijoL(HijoL(r, "clrMapOvr"), "overrideClrMapping")) c.sobreMapas.push_back(o);
    };
    if (Local(raiz) != "sldMaster") sobre(raiz);
    if (sup.diseno) sobre(p.RaizDe(*sup.diseno));
    std::string patron = Local(raiz) == "sldMaster" ? parte : sup.patron.value_or("");
    if (!patron.empty()) {
        auto m = p.RaizDe(patron);
        c.mapa = HijoL(m, "clrMap");
        if (auto t = p.Relacionada(patron, "theme")) c.tema = p.RaizDe(*t);
    }
    c.esquema = xml::EsquemaDeColores(c.tema);
    // The array sits behind a shared pointer so that a colour read through one copy of `c` serves
    // all the others. -1 marks a slot as unread, as 0 is a valid colour (black).
    c.rgbDeEsquema = std::make_shared<std::array<long, 12>>();
    c.rgbDeEsquema->fill(-1);
    return c;
}

pugi::xml_node ElementoDeColor(pugi::xml_node contenedor) {
    for (auto h : contenedor.children()) {
        auto l = Local(h);
        if (l == "srgbClr" || l == "schemeClr" || l == "sysClr" || l == "prstClr" || l == "scrgbClr" ||
            l == "hslClr") {
            return h;
        }
    }
    return {};
}

namespace {

// The place of a scheme colour's name among the twelve a theme holds, -1
// for any other name.
int IndiceDeEsquema(std::string_view n) {
    static constexpr std::string_view kNombres[] = {"dk1",     "lt1",     "dk2",     "lt2",     "accent1", "accent2",
                                                    "accent3", "accent4", "accent5", "accent6", "hlink",   "folHlink"};
    for (int i = 0; i < 12; ++i)
        if (kNombres[i] == n) return i;
    return -1;
}

// A scheme colour by name, read once per set of colours.
long RgbDeEsquema(const Colores& c, std::string_view nombre) {
    auto esquema = [&] { return xml::ColorDeEsquema(c.esquema ? c.esquema : xml::EsquemaDeColores(c.tema), nombre); };
    // Names outside the twelve, or a Colores without the shared array, skip the memo and are
    // looked up each time.
    int i = c.rgbDeEsquema ? IndiceDeEsquema(nombre) : -1;
    if (i < 0) return esquema();
    auto& v = (*c.rgbDeEsquema)[static_cast<std::size_t>(i)];
    // Writes through the shared pointer although `c` is const, so every copy sees the value.
    if (v < 0) v = esquema();
    return v;
}

long ColorPreestablecido(std::string_view n) {
    if (n == "white") return 0xFFFFFF;
    if (n == "red") return xml::ColorDeHex(0xFF0000);
    if (n == "green") return xml::ColorDeHex(0x008000);
    if (n == "blue") return xml::ColorDeHex(0x0000FF);
    if (n == "yellow") return xml::ColorDeHex(0xFFFF00);
    return 0;
}

}  // namespace

// Works in two steps: the kind of element gives a base colour, then the modifiers among its
// children are applied to it. `tema` keeps the scheme number even when modifiers change the RGB,
// so the two describe the same colour from different sides.
ColorResuelto ResolverColor(const Colores& c, pugi::xml_node color, std::optional<ColorResuelto> estilo) {
    ColorResuelto r;
    auto l = Local(color);
    if (l == "srgbClr") {
        // Text that cannot be read as a colour gives 0, black.
        r.rgb = xml::ColorDeArgb(color.attribute("val").as_string()).value_or(0);
    } else if (l == "sysClr") {
        r.rgb = xml::ColorDeArgb(color.attribute("lastClr").as_string()).value_or(0);
    } else if (l == "prstClr") {
        r.rgb = ColorPreestablecido(color.attribute("val").as_string());
    } else if (l == "scrgbClr") {
        // Components come in thousandths of a percent, where 100000 is full. Adding 0.5 before the
        // cast rounds to the nearest step: 50000 gives 127.5 + 0.5 = 128.
        auto comp = [&](const char* a) { return static_cast<int>(color.attribute(a).as_double() / 100000.0 * 255.0 + 0.5); };
        r.rgb = xml::Rgb(comp("r"), comp("g"), comp("b"));
    } else if (l == "schemeClr") {
        std::string_view val = color.attribute("val").as_string();
        if (val == "phClr") {
            // The style's colour brings its theme number along, and the modifiers of this element
            // are then applied on top of it. Without a style the result stays at RGB 0 and theme
            // 0.
            if (estilo) r = *estilo;
        } else {
            // The number is taken from the name as written, before any mapping: "tx1" gives 13
            // whichever scheme colour the map puts behind it.
            r.tema = NumeroDeColorDeTema(val);
            std::string_view nombre = val;
            if (val == "bg1" || val == "tx1" || val == "bg2" || val == "tx2") {
                // The colour map says which scheme colour stands for it.
                const char* clave = val == "bg1" ? "bg1" : val == "tx1" ? "tx1" : val == "bg2" ? "bg2" : "tx2";
                std::string_view mapeado;
                // The first override with a value wins, then the master's map, then the usual
                // pairing. If a slide's override has bg1="dk1", "bg1" resolves to dk1 even when
                // the master says lt1; with no override and no map it becomes lt1.
                for (auto o : c.sobreMapas)
                    if (mapeado.empty()) mapeado = o.attribute(clave).as_string();
                if (mapeado.empty()) mapeado = c.mapa.attribute(clave).as_string();
                if (mapeado.empty()) mapeado = val == "bg1" ? "lt1" : val == "tx1" ? "dk1" : val == "bg2" ? "lt2" : "dk2";
                nombre = mapeado;
            }
            r.rgb = RgbDeEsquema(c, nombre);
        }
    }
    r.rgb = xml::AplicarModificadores(r.rgb, color);
    return r;
}

// Clears the container first, so the old colour goes together with its modifiers. The new element
// takes the container's prefix, whatever the file uses for that namespace.
void EscribirColor(pugi::xml_node relleno, long rgb) {
    while (auto h = relleno.first_child()) relleno.remove_child(h);
    auto e = relleno.append_child((xml::PrefijoDe(relleno) + "srgbClr").c_str());
    // The two leading alpha digits are dropped, because srgbClr takes six digits, RRGGBB.
    e.append_attribute("val") = xml::ArgbDeColor(rgb).substr(2).c_str();
}

void EscribirColorDeTema(pugi::xml_node relleno, long numero) {
    auto nombre = ColorDeTemaDeNumero(numero);
    // The number is checked before the old colour is removed. Falla must not return here, since
    // `nombre` is dereferenced further down.
    if (!nombre) Falla(err::LlamadaNoValida, "El color de tema " + std::to_string(numero) + " no existe.");
    while (auto h = relleno.first_child()) relleno.remove_child(h);
    auto e = relleno.append_child((xml::PrefijoDe(relleno) + "schemeClr").c_str());
    e.append_attribute("val") = std::string(*nombre).c_str();
}

// ---------------------------------------------------------------- text inheritance
namespace {

// What every shape of a part shares in its chain: the master's text
// styles, the presentation's default, the colours and the theme's fonts.
struct ContextoDeParte {
    pugi::xml_node estilos;  // the master's <p:txStyles>
    pugi::xml_node porDefecto;
    Colores colores;
    std::string fuenteMayor, fuenteMenor;
    // The run bases of shapes without list styles, with the font reference
    // (or none) of the first shape that took each: a part holds few kinds.
    mutable std::vector<std::pair<pugi::xml_node, std::shared_ptr<std::array<std::shared_ptr<const void>, 9>>>> bases;
};

// Whether two pieces of markup are the same: names, attributes in their
// order, texts and children alike (two missing nodes are the same).
bool MismoMarcado(pugi::xml_node a, pugi::xml_node b) {
    // Compares node identity, which also covers two null nodes; the next test then deals with just
    // one of them being null.
    if (a == b) return true;
    if (!a || !b) return false;
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0) return false;
    auto x = a.first_attribute(), y = b.first_attribute();
    // Attributes are compared in pairs, so the same ones in another order count as different. For
    // the shared run bases that only means one more entry, never a wrong match.
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    // One node left over means the lists had different lengths.
    if (x || y) return false;
    auto h = a.first_child(), k = b.first_child();
    for (; h && k; h = h.next_sibling(), k = k.next_sibling())
        if (!MismoMarcado(h, k)) return false;
    return !h && !k;
}

std::shared_ptr<const ContextoDeParte> ContextoDe(Presentation& p, const std::string& parte) {
    auto raiz = p.RaizDe(parte);
    // The number separates kinds of memo entry: 4 holds a part's context under its root, 1 a
    // shape's chain. The casts are unchecked, so each number must keep to one type.
    auto& recordado = p.Recordado(raiz.internal_object(), 4);
    if (recordado) return std::static_pointer_cast<const ContextoDeParte>(recordado);
    auto c = std::make_shared<ContextoDeParte>();
    // A master is its own source of text styles; a slide or layout looks upwards. With no master
    // `estilos` stays null, and CadenaEnMemo then adds no master style.
    std::string patron = Local(raiz) == "sldMaster" ? parte : SuperioresDe(p, parte).patron.value_or("");
    if (!patron.empty()) c->estilos = HijoL(p.RaizDe(patron), "txStyles");
    c->porDefecto = HijoL(p.Raiz(), "defaultTextStyle");
    c->colores = ColoresDe(p, parte);
    c->fuenteMayor = FuenteDeTema(c->colores.tema, "+mj-lt");
    c->fuenteMenor = FuenteDeTema(c->colores.tema, "+mn-lt");
    recordado = c;
    return c;
}

}  // namespace

namespace {

// The chain as the presentation's memo keeps it, resolved on first use.
const std::shared_ptr<const void>& CadenaEnMemo(const Shape& s) {
    auto& p = s.Parent();
    // This reference into the memo is held while ContextoDe may add an entry of its own, so
    // Recordado has to hand out references that survive new entries.
    auto& recordada = p.Recordado(s.Xml().internal_object(), 1);
    if (recordada) return recordada;
    auto nueva = std::make_shared<CadenaDeTexto>();
    auto& c = *nueva;
    const auto ph = MarcadorDe(s.Xml());
    c.cuerpos.reserve(3);
    // The text body and the style of a shape of the chain, in one pass over its children.
    auto toma = [&c](pugi::xml_node f, pugi::xml_node* estilo) {
        pugi::xml_node cuerpo;
        // Stops as soon as everything asked for has been found, and the first element of each name
        // is the one kept.
        for (auto h = f.first_child(); h && !(cuerpo && (!estilo || *estilo)); h = h.next_sibling()) {
            const char* n = h.name();
            if (!cuerpo && xml::EsLocal(n, "txBody") && h.type() == pugi::node_element) cuerpo = h;
            else if (estilo && !*estilo && xml::EsLocal(n, "style") && h.type() == pugi::node_element) *estilo = h;
        }
        pugi::xml_node propiedades, lista;
        for (auto h = cuerpo.first_child(); h && !(propiedades && lista); h = h.next_sibling()) {
            const char* n = h.name();
            if (!propiedades && xml::EsLocal(n, "bodyPr") && h.type() == pugi::node_element) propiedades = h;
            else if (!lista && xml::EsLocal(n, "lstStyle") && h.type() == pugi::node_element) lista = h;
        }
        // Pushed even when null, so `cuerpos` has one entry for each shape of the chain and entry
        // 0 is the shape's own.
        c.cuerpos.push_back(propiedades);
        // An empty list style adds nothing to the chain.
        if (lista.first_child()) c.listas.push_back(lista);
    };
    pugi::xml_node estilo;
    toma(s.Xml(), &estilo);
    if (ph) {
        // Only a placeholder inherits: the shapes above it come from the memo.
        auto cadena = s.Cadena();
        // Starts at 1 because the shape itself has just been taken.
        for (std::size_t i = 1; i < cadena.size(); ++i) toma(cadena[i], nullptr);
    }
    auto contexto = ContextoDe(p, s.Parte());
    c.referenciaDeFuente = HijoL(estilo, "fontRef");
    // Sharing is right only where nothing but the font reference can tell two shapes of the part
    // apart: no placeholder and no list style of their own. Twenty text boxes with the same
    // fontRef markup then use one array, and each level is worked out once for all of them.
    if (!ph && c.listas.empty()) {
        auto& todas = contexto->bases;
        // Compared by content and not by node, since each shape has its own fontRef element. Two
        // shapes without one also match, as MismoMarcado takes two nulls as equal.
        auto it = std::find_if(todas.begin(), todas.end(), [&](const auto& b) { return MismoMarcado(b.first, c.referenciaDeFuente); });
        if (it == todas.end()) {
            todas.emplace_back(c.referenciaDeFuente, std::make_shared<std::array<std::shared_ptr<const void>, 9>>());
            it = std::prev(todas.end());
        }
        c.bases = it->second;
    } else {
        c.bases = std::make_shared<std::array<std::shared_ptr<const void>, 9>>();
    }
    // Added last, as the farthest list style. "otherStyle" goes to date, footer, number and header
    // placeholders; a shape that is no placeholder takes none of the three and falls back to
    // `porDefecto`.
    if (ph && contexto->estilos) {
        auto familia = FamiliaEnPatron(TipoDe(ph));
        c.listas.push_back(HijoL(contexto->estilos, familia == "title"  ? "titleStyle"
                                                    : familia == "body" ? "bodyStyle"
                                                                        : "otherStyle"));
    }
    c.porDefecto = contexto->porDefecto;
    // The copy shares `rgbDeEsquema` with the context, so the shapes of a part read each scheme
    // colour once between them.
    c.colores = contexto->colores;
    c.fuenteMayor = contexto->fuenteMayor;
    c.fuenteMenor = contexto->fuenteMenor;
    // The slot is filled only when the chain is complete, so an exception on the way leaves it
    // empty and the next call starts again.
    recordada = std::move(nueva);
    return recordada;
}

}  // namespace

// The caller gets a share of its own, which keeps the object alive after the memo lets it go; the
// nodes inside still belong to the document.
std::shared_ptr<const CadenaDeTexto> CadenaDe(const Shape& s) {
    return std::static_pointer_cast<const CadenaDeTexto>(CadenaEnMemo(s));
}

const CadenaDeTexto& CadenaRecordada(const Shape& s) { return *static_cast<const CadenaDeTexto*>(CadenaEnMemo(s).get()); }

// Levels count from 0 but element names from 1: level 0 looks for "lvl1pPr" and level 8 for
// "lvl9pPr". Lists without that level are passed over, so the result may be shorter than `listas`,
// or empty.
std::vector<pugi::xml_node> Niveles(const CadenaDeTexto& c, int nivel, bool conPorDefecto) {
    std::string nombre = "lvl" + std::to_string(nivel + 1) + "pPr";
    std::vector<pugi::xml_node> r;
    for (auto l : c.listas)
        if (auto n = HijoL(l, nombre)) r.push_back(n);
    if (conPorDefecto) {
        // The general defPPr is used only when the default style has nothing for this level; the
        // two are never both returned.
        if (auto n = HijoL(c.porDefecto, nombre)) r.push_back(n);
        else if (auto d = HijoL(c.porDefecto, "defPPr")) r.push_back(d);
    }
    return r;
}

std::string FuenteDeTema(pugi::xml_node tema, std::string_view nombre) {
    // An ordinary name such as "Arial" comes back as it is. The length test also keeps the substr
    // calls below within range.
    if (nombre.size() < 3 || nombre[0] != '+') return std::string(nombre);
    auto esquema = HijoL(HijoL(tema, "themeElements"), "fontScheme");
    // The two letters after the plus choose the group and the last two the script: "+mj-lt" gives
    // majorFont and latin, "+mn-ea" gives minorFont and ea. Any other ending is read as latin.
    auto grupo = HijoL(esquema, nombre.substr(1, 2) == "mj" ? "majorFont" : "minorFont");
    auto script = nombre.substr(nombre.size() - 2);
    auto e = HijoL(grupo, script == "ea" ? "ea" : script == "cs" ? "cs" : "latin");
    return AtributoL(e, "typeface");
}

// The writable <a:rPr> of a run, created in its place.
pugi::xml_node RPrCreado(pugi::xml_node tramo) {
    if (auto r = HijoL(tramo, "rPr")) return r;
    auto a = xml::PrefijoDe(tramo);
    // Put first because the schema wants a run's properties before its text.
    return tramo.prepend_child((a + "rPr").c_str());
}

// The relationship id of an entry (its "r:id", whatever the prefix).
std::string RIdDe(pugi::xml_node entrada) {
    for (auto a : entrada.attributes()) {
        std::string_view n = a.name();
        // The length test asks for a prefix before ":id", and a plain "id" does not match. In an
        // entry with id="256" and r:id="rId2" the first is passed over and "rId2" is returned.
        if (n.size() > 3 && n.substr(n.size() - 3) == ":id") return a.value();
    }
    return {};
}

}  // namespace tervoxa::diapo
