/*
 * Reads, creates and deletes the hyperlinks of a sheet, both those on cells and those on shapes,
 * working directly on the package XML. A cell link is a "hyperlink" element in the sheet part and
 * a shape link is an "hlinkClick" element in the drawing part. In either case a web address is
 * kept outside the element, as a relationship of the part that owns it, and the element carries
 * only the relationship id. The collection stores no list of its own: counting, indexing and bulk
 * deletion each rebuild it from the XML. Every edit ends by marking the workbook's objects as
 * changed.
 */
#include "office/sheet/hipervinculos.hpp"

#include <algorithm>
#include <cctype>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/formas.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
// A web address naming only a host reads with the root path, the way the
// application reports it: "http://www.ejemplo.mx" -> "http://www.ejemplo.mx/".
// Files from other editors store the address as it was typed.
std::string DireccionWebCanonica(std::string d) {
    std::size_t inicio = 0;
    for (std::string_view esquema : {"http://", "https://"}) {
        if (d.size() > esquema.size() &&
            std::equal(esquema.begin(), esquema.end(), d.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            inicio = esquema.size();
    }
    if (inicio > 0 && d.find_first_of("/?#", inicio) == std::string::npos) d += '/';
    return d;
}
}  // namespace

// Relationship ids are unique only within one part, so the lookup must use the drawing part for a
// shape and the sheet part for a cell. A missing id or relationship gives an empty string.
std::string Hyperlink::Address() const {
    auto& p = hoja_->Parent().Paquete();
    std::string origen = forma_ ? parte_ : hoja_->Parte();
    std::string id = AtributoL(nodo_, "id");
    if (id.empty()) return "";
    auto r = p.RelacionPorId(origen, id);
    if (!r) return "";
    // A shape's link to a place in the workbook ("#Hoja1!A1") has no address.
    if (forma_ && !r->externo && !r->destino.empty() && r->destino.front() == '#') return "";
    return DireccionWebCanonica(r->destino);
}

// Registers the new target as an external relationship and points the element at it. A shape link
// that led to a place in the workbook therefore has an empty SubAddress afterwards.
void Hyperlink::Address(std::string_view v) {
    auto& p = hoja_->Parent().Paquete();
    std::string origen = forma_ ? parte_ : hoja_->Parte();
    std::string id = p.AgregarRelacion(origen, std::string(kRel) + "hyperlink", v, true);
    for (auto a = nodo_.first_attribute(); a; a = a.next_attribute()) {
        // Compares the local name because the namespace prefix of the id attribute can differ
        // between files.
        if (Local(a.name()) == "id") {
            a.set_value(id.c_str());
            MarcarObjetosCambiados(hoja_->Parent());
            return;
        }
    }
    // The document's first child may be a declaration or a comment, so this moves on to the root
    // element, where the prefix is looked up.
    pugi::xml_node raiz = nodo_.root().first_child();
    while (raiz && raiz.type() != pugi::node_element) raiz = raiz.next_sibling();
    std::string pr = Prefijo(raiz, kNsR, "r");
    nodo_.append_attribute((pr + "id").c_str()) = id.c_str();
    MarcarObjetosCambiados(hoja_->Parent());
}

std::string Hyperlink::SubAddress() const {
    if (forma_) {
        std::string id = AtributoL(nodo_, "id");
        auto r = id.empty() ? std::nullopt : hoja_->Parent().Paquete().RelacionPorId(parte_, id);
        // For a shape, "#Hoja1!A1" is returned as "Hoja1!A1".
        if (r && !r->externo && !r->destino.empty() && r->destino.front() == '#') return r->destino.substr(1);
        return "";
    }
    return nodo_.attribute("location").as_string();
}
std::string Hyperlink::ScreenTip() const { return nodo_.attribute("tooltip").as_string(); }
void Hyperlink::ScreenTip(std::string_view v) {
    PonerAtributo(nodo_, "tooltip", std::string(v));
    MarcarObjetosCambiados(hoja_->Parent());
}
std::string Hyperlink::TextToDisplay() const {
    if (forma_) return "";
    // A display attribute wins even when it is empty. Without one the text comes from the cell, so
    // an unreadable ref raises the error from Range.
    if (auto d = nodo_.attribute("display")) return d.value();
    return TextoDeValor(Range().Value());
}
long Hyperlink::Type() const { return forma_ ? 1 : 0; }

hoja::Range Hyperlink::Range() const {
    if (forma_) Falla(err::DefinidoPorAplicacion, "El hipervínculo pertenece a una forma.");
    auto r = ParsearRango(nodo_.attribute("ref").as_string());
    if (!r) Falla(err::DefinidoPorAplicacion, "El hipervínculo no tiene celda.");
    return hoja::Range(*hoja_, *r);
}

Shape Hyperlink::Shape() const {
    if (!forma_) Falla(err::DefinidoPorAplicacion, "El hipervínculo pertenece a una celda.");
    // hlinkClick → cNvPr → nv*Pr → the shape element.
    return hoja::Shape(*hoja_, nodo_.parent().parent().parent(), parte_);
}

// The handle's node is gone after this call, so the object must not be used again.
void Hyperlink::Delete() {
    auto padre = nodo_.parent();
    padre.remove_child(nodo_);
    // The sheet schema requires at least one entry in the "hyperlinks" container, so it goes with
    // its last link.
    if (!forma_ && !padre.child("hyperlink")) padre.parent().remove_child(padre);
    MarcarObjetosCambiados(hoja_->Parent());
}

// Cell links come first, in XML order, then shape links. Item depends on this order.
std::vector<Hyperlink> Hyperlinks::Lista() const {
    std::vector<Hyperlink> v;
    if (!hoja_->EsHojaDeGrafico()) {
        for (auto h : hoja_->Xml().document_element().child("hyperlinks").children("hyperlink")) {
            v.emplace_back(*hoja_, h, false);
        }
    }
    for (auto& s : hoja_->Shapes().Todas()) {
        if (s.EnMemoria()) continue;
        if (s.TieneHipervinculo()) v.push_back(s.Hyperlink());
    }
    return v;
}

long Hyperlinks::Count() const { return static_cast<long>(Lista().size()); }

Hyperlink Hyperlinks::Item(long i) const {
    auto v = Lista();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return v[static_cast<std::size_t>(i - 1)];
}

Hyperlink Hyperlinks::Add(const hoja::Range& ancla, std::string_view direccion, std::string_view subDireccion,
                          std::string_view sugerencia, std::string_view texto) {
    auto& h = *hoja_;
    auto raiz = h.Xml().document_element();
    // The children of a worksheet have a fixed schema order, so the container cannot simply be
    // appended.
    auto hs = HijoEnOrden(raiz, "hyperlinks", OrdenHoja());
    // Only the anchor's first row and column are used: B2:D4 puts the link on B2.
    std::string ref = Direccion(Rect{ancla.Area().fila1, ancla.Area().col1, ancla.Area().fila1, ancla.Area().col1}, false, false);
    for (auto x : hs.children("hyperlink")) {
        if (std::string_view(x.attribute("ref").as_string()) == ref) {
            hs.remove_child(x);
            // Stops here because the iterator now stands on a removed node.
            break;
        }
    }
    auto n = hs.append_child("hyperlink");
    n.append_attribute("ref") = ref.c_str();
    if (!direccion.empty()) {
        std::string id = h.Parent().Paquete().AgregarRelacion(h.Parte(), std::string(kRel) + "hyperlink", direccion, true);
        std::string pr = Prefijo(raiz, kNsR, "r");
        n.append_attribute((pr + "id").c_str()) = id.c_str();
    }
    if (!subDireccion.empty()) n.append_attribute("location") = std::string(subDireccion).c_str();
    if (!sugerencia.empty()) n.append_attribute("tooltip") = std::string(sugerencia).c_str();
    if (!texto.empty()) {
        n.append_attribute("display") = std::string(texto).c_str();
        h.Cells(ancla.Area().fila1, ancla.Area().col1).Value(Variant(std::string(texto)));
    } else if (h.Cells(ancla.Area().fila1, ancla.Area().col1).Value().EsVacio()) {
        // Without a display text, only an empty cell is filled, with the address or else the
        // subaddress; existing content is kept.
        h.Cells(ancla.Area().fila1, ancla.Area().col1).Value(Variant(std::string(direccion.empty() ? subDireccion : direccion)));
    }
    MarcarObjetosCambiados(h.Parent());
    return Hyperlink(h, n, false);
}

Hyperlink Hyperlinks::Add(const hoja::Shape& ancla, std::string_view direccion, std::string_view subDireccion,
                          std::string_view sugerencia) {
    if (ancla.EnMemoria()) Falla(err::DefinidoPorAplicacion, "La forma no admite hipervínculos.");
    auto& p = hoja_->Parent().Paquete();
    pugi::xml_node nv;
    for (auto h = ancla.Xml().first_child(); h; h = h.next_sibling()) {
        // The non-visual properties element is named after the kind of shape, such as nvSpPr or
        // nvPicPr, hence the match on "nv" alone.
        if (Local(h).substr(0, 2) == "nv") nv = h;
        if (nv) break;
    }
    auto cNvPr = HijoL(nv, "cNvPr");
    if (!cNvPr) Falla(err::DefinidoPorAplicacion, "La forma no admite hipervínculos.");
    if (auto viejo = HijoL(cNvPr, "hlinkClick")) cNvPr.remove_child(viejo);
    auto raiz = p.Xml(ancla.ParteDibujo()).document_element();
    std::string pa = Prefijo(raiz, kNsA, "a");
    std::string pr = Prefijo(raiz, kNsR, "r");
    // Goes in first because the schema places hlinkClick ahead of cNvPr's other children.
    auto hl = cNvPr.prepend_child((pa + "hlinkClick").c_str());
    std::string destino(direccion);
    // With no address the target becomes internal, for example "#Hoja1!A1", the form Address and
    // SubAddress recognise by its "#".
    if (destino.empty()) destino = "#" + std::string(subDireccion);
    std::string id = p.AgregarRelacion(ancla.ParteDibujo(), std::string(kRel) + "hyperlink", destino, direccion.empty() ? false : true);
    hl.append_attribute((pr + "id").c_str()) = id.c_str();
    if (!sugerencia.empty()) hl.append_attribute("tooltip") = std::string(sugerencia).c_str();
    MarcarObjetosCambiados(hoja_->Parent());
    return Hyperlink(*hoja_, hl, true, ancla.ParteDibujo());
}

void Hyperlinks::Delete() {
    // Lista returns a separate vector of handles, so removing nodes does not disturb the loop.
    for (auto& h : Lista()) {
        Hyperlink x = h;
        x.Delete();
    }
}

hoja::Hyperlinks Worksheet::Hyperlinks() { return hoja::Hyperlinks(*this); }

}  // namespace tervoxa::hoja
