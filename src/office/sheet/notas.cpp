// Comments, hyperlinks, data validation and its circles, conditional
// formats, page setup, page breaks, protection, sharing and window panes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include <openssl/evp.h>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/referencias_de_libro.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/ansi.hpp"

namespace tervoxa::hoja {

namespace {
// Content types that AddComment hands to NuevaXml when a sheet has no notes yet. A note needs two
// parts: the comments part holds its text and author, the VML drawing holds its box, and both must
// describe the same cell.
constexpr std::string_view kCtComentarios = "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml";
constexpr std::string_view kCtVml = "application/vnd.openxmlformats-officedocument.vmlDrawing";

// Gives the top-left cell of a reference as row and column counted from 1. Text that cannot be
// parsed gives {0, 0}, which matches no real cell, so callers need no separate error path.
std::pair<long, long> CeldaDe(std::string_view ref) {
    auto r = ParsearRango(ref);
    if (!r) return {0, 0};
    return {r->fila1, r->col1};
}

}  // namespace

// ---------------------------------------------------------------- comments
namespace {
// Chart sheets are turned away before any lookup, here and in ParteVml, so the callers see "no
// part" for them just as for a worksheet without notes.
std::optional<std::string> ParteComentarios(Worksheet& h) {
    if (h.EsHojaDeGrafico()) return std::nullopt;
    return ParteRelacionada(h.Parent().Paquete(), h.Parte(), "comments");
}

std::optional<std::string> ParteVml(Worksheet& h) {
    if (h.EsHojaDeGrafico()) return std::nullopt;
    auto raiz = h.Xml().document_element();
    if (auto ld = raiz.child("legacyDrawing")) {
        // The drawing is reached through the relation id in legacyDrawing, not by searching for a
        // part of that type, so the drawing found is the one this sheet's XML names.
        return ParteDeRelacion(h.Parent().Paquete(), h.Parte(), AtributoL(ld, "id"));
    }
    return std::nullopt;
}

// The VML drawing of the comments; some writers leave it unreadable, and
// then visibility is simply not known.
pugi::xml_node RaizVml(Worksheet& h) {
    auto p = ParteVml(h);
    if (!p) return {};
    try {
        return h.Parent().Paquete().Xml(*p).document_element();
    } catch (const ErrorDeEjecucion&) {
        return {};
    }
}

// Finds the box of a note by the cell recorded in its ClientData. Shapes of another ObjectType in
// the same drawing are skipped. An empty node covers every failure alike: no drawing, an
// unreadable one, or no box for this cell.
pugi::xml_node NotaVml(Worksheet& h, long fila, long col) {
    auto raiz = RaizVml(h);
    if (!raiz) return {};
    for (auto s : HijosL(raiz, "shape")) {
        auto cd = HijoL(s, "ClientData");
        if (AtributoL(cd, "ObjectType") != "Note") continue;
        // The drawing counts rows and columns from 0 and this code from 1, so the note of B5 (row
        // 5, column 2) is stored as Row 4, Column 1. The default of -1 keeps a missing Row or
        // Column from being read as 0 and taken for row 1 or column A.
        if (HijoL(cd, "Row").text().as_int(-1) == fila - 1 && HijoL(cd, "Column").text().as_int(-1) == col - 1) return s;
    }
    return {};
}

// Packs the row in the high 32 bits and the column in the low 32, so two different cells cannot
// share a key: C2 becomes 2 * 2^32 + 3. The inner casts to 32 bits come first so that a sign
// extension of the column could not spill into the row half.
std::uint64_t ClaveDeCelda(long fila, long col) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(fila)) << 32) | static_cast<std::uint32_t>(col);
}

// Looks the cell up in the index that NotasDe keeps, which holds positions in the list and not
// nodes. An empty node means the cell has no comment; callers decide whether that is an error.
pugi::xml_node NodoComentario(Worksheet& h, long fila, long col) {
    const auto& n = NotasDe(h);
    auto it = n.porCelda.find(ClaveDeCelda(fila, col));
    return it == n.porCelda.end() ? pugi::xml_node() : n.lista[it->second].nodo;
}

// A comment's text may be one plain t element or a series of formatted runs, each with its own t.
// Both are joined in document order and the formatting is dropped.
std::string TextoRico(pugi::xml_node text) {
    std::string t;
    if (auto tt = text.child("t")) t += tt.text().get();
    for (auto r : text.children("r")) t += r.child("t").text().get();
    return t;
}
}  // namespace

// Keeps a per-sheet list of comments plus an index by cell, so that lookups need not walk the XML.
// The cache holds for as long as GeneracionDeObjetos returns the number it was built under;
// otherwise it is rebuilt from the comments part. The reference returned points into the cache, so
// a later rebuild changes its contents: do not hold it, or an element of it, across an edit.
const Worksheet::Extra::Notas& NotasDe(Worksheet& h) {
    auto& n = h.Extras().notas;
    const auto generacion = GeneracionDeObjetos();
    if (n.generacion == generacion) return n;
    n.generacion = 0;  // stays unset if reading the part fails
    n.lista.clear();
    n.porCelda.clear();
    if (auto p = ParteComentarios(h)) {
        for (auto c : h.Parent().Paquete().Xml(*p).document_element().child("commentList").children("comment")) {
            auto [f, col] = CeldaDe(c.attribute("ref").as_string());
            // try_emplace keeps the first entry when two comments name the same cell, and it must
            // run before push_back so that the size is the index of the comment about to be added.
            // The list still receives both, so Count and Item see the duplicate while a lookup by
            // cell finds the first.
            n.porCelda.try_emplace(ClaveDeCelda(f, col), n.lista.size());
            n.lista.push_back({f, col, c});
        }
    }
    // The number stored is the one read before the rebuild started, and it is set last, so a
    // rebuild cut short by an exception is tried again on the next call.
    n.generacion = generacion;
    return n;
}

// A Comment object holds the sheet and the cell, not an XML node. Each call looks the node up
// again, so an object kept after its comment was deleted raises the error below instead of
// touching a removed node.
std::string Comment::Text() const {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    return TextoRico(c.child("text"));
}

void Comment::Text(std::string_view v) {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    // The old content is removed whole, formatted runs included, and one plain t takes its place;
    // without that, TextoRico would return the new text followed by the old runs. The preserve
    // mark keeps leading and trailing spaces, which XML readers may otherwise drop.
    auto text = c.child("text");
    while (text.first_child()) text.remove_child(text.first_child());
    auto t = text.append_child("t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(std::string(v).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

std::string Comment::Author() const {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    // authorId is a position, counted from 0, in the author list of the same part, so the authors
    // are counted off until it is reached. With authors Ana and Luis, id 1 gives Luis. An id past
    // the end gives an empty string.
    long id = c.attribute("authorId").as_int();
    long i = 0;
    for (auto a : c.parent().parent().child("authors").children("author")) {
        if (i++ == id) return a.text().get();
    }
    return "";
}

// Visibility is read from the Visible element of the box's ClientData, not from its style. A note
// whose box is missing or unreadable reports false.
bool Comment::Visible() const {
    auto s = NotaVml(*hoja_, fila_, col_);
    if (!s) return false;
    if (HijoL(HijoL(s, "ClientData"), "Visible")) return true;
    return false;
}

// Visibility is stored twice, as a Visible element in ClientData and as a visibility entry in the
// style, and both are changed here so they cannot disagree. Without a box there is nothing to mark
// and the call ends silently.
void Comment::Visible(bool v) {
    auto s = NotaVml(*hoja_, fila_, col_);
    if (!s) return;
    auto cd = HijoL(s, "ClientData");
    auto vis = HijoL(cd, "Visible");
    // The new element copies the namespace prefix of its parent: "x:ClientData" gives "x:Visible".
    // With no colon in the name, find returns npos, npos + 1 wraps to 0, and the prefix is empty,
    // which suits a drawing that uses a default namespace.
    if (v && !vis) cd.append_child((std::string(cd.name()).substr(0, std::string(cd.name()).find(':') + 1) + "Visible").c_str());
    if (!v && vis) cd.remove_child(vis);
    std::string estilo = s.attribute("style").as_string();
    auto p = estilo.find("visibility:");
    if (p != std::string::npos) {
        auto fin = estilo.find(';', p);
        // Replaces from "visibility:" up to the next semicolon, or to the end when it is the last
        // entry, and leaves the rest of the style alone: "z-index:1;visibility:hidden" becomes
        // "z-index:1;visibility:visible".
        estilo.replace(p, (fin == std::string::npos ? estilo.size() : fin) - p, v ? "visibility:visible" : "visibility:hidden");
    } else {
        estilo += std::string(estilo.empty() ? "" : ";") + (v ? "visibility:visible" : "visibility:hidden");
    }
    PonerAtributo(s, "style", estilo);
    MarcarObjetosCambiados(hoja_->Parent());
}

// Removes the text from the comments part and then the box from the drawing. The box is optional,
// since a file may lack one. Deleting where there is no comment is a no-op, not an error, unlike
// reading Text or Author.
void Comment::Delete() {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) return;
    c.parent().remove_child(c);
    if (auto s = NotaVml(*hoja_, fila_, col_)) s.parent().remove_child(s);
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::Range Comment::Parent() const { return hoja_->Cells(fila_, col_); }

long Comments::Count() const { return static_cast<long>(NotasDe(*hoja_).lista.size()); }

// Positions count from 1 in the order of the comments part. The result carries the cell and not
// the position, so it keeps pointing at the same cell when comments before it are added or
// removed.
Comment Comments::Item(long i) const {
    const auto& n = NotasDe(*hoja_);
    if (i < 1 || i > static_cast<long>(n.lista.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    const auto& nota = n.lista[static_cast<std::size_t>(i - 1)];
    return Comment(*hoja_, nota.fila, nota.columna);
}

hoja::Comments Worksheet::Comments() { return hoja::Comments(*this); }

std::optional<Comment> Range::Comment() const {
    if (!NodoComentario(*hoja_, rect_.fila1, rect_.col1)) return std::nullopt;
    return hoja::Comment(*hoja_, rect_.fila1, rect_.col1);
}

// Adds a note to the top-left cell of the range in two stages: first the text and author in the
// comments part, then the box in the VML drawing. Either part is created and related to the sheet
// when absent. A cell that already has a comment is refused, so there is at most one comment per
// cell from this path.
hoja::Comment Range::AddComment(std::string_view texto) const {
    auto& h = *hoja_;
    if (h.EsHojaDeGrafico()) Falla(err::DefinidoPorAplicacion, "Una hoja de gráfico no admite comentarios.");
    long fila = rect_.fila1, col = rect_.col1;
    if (NodoComentario(h, fila, col)) Falla(err::DefinidoPorAplicacion, "Error en el método AddComment de la clase Range.");
    auto& libro = h.Parent();
    auto& p = libro.Paquete();
    auto raizHoja = h.Xml().document_element();
    auto parte = ParteComentarios(h);
    if (!parte) {
        parte = ParteLibre(p, "/xl/comments", ".xml");
        auto& doc = p.NuevaXml(*parte, kCtComentarios);
        auto c = doc.append_child("comments");
        c.append_attribute("xmlns") = std::string(kNsPrincipal).c_str();
        c.append_child("authors");
        c.append_child("commentList");
        Relacionar(p, h.Parte(), std::string(kRel) + "comments", *parte);
    }
    auto raiz = p.Xml(*parte).document_element();
    auto autores = raiz.child("authors");
    if (!autores) autores = raiz.prepend_child("authors");
    long id = 0, n = 0;
    bool hallado = false;
    // Finds the position of the current user among the authors. Without a match n has ended as the
    // number of authors, which is exactly the index of the one appended below: with two authors, 0
    // and 1, the new one gets id 2.
    for (auto a : autores.children("author")) {
        if (std::string_view(a.text().get()) == libro.Parent().UserName) {
            id = n;
            hallado = true;
        }
        ++n;
    }
    if (!hallado) {
        autores.append_child("author").text().set(libro.Parent().UserName.c_str());
        id = n;
    }
    auto lista = raiz.child("commentList");
    if (!lista) lista = raiz.append_child("commentList");
    // Comments stay in row, then column order.
    pugi::xml_node antes;
    for (auto c : lista.children("comment")) {
        auto [f, k] = CeldaDe(c.attribute("ref").as_string());
        if (f > fila || (f == fila && k > col)) {
            antes = c;
            break;
        }
    }
    // antes is the first comment that lies beyond the new cell. With comments in A1 and C3, one
    // for B2 goes in front of C3; if none lies beyond, the comment goes at the end.
    auto c = antes ? lista.insert_child_before("comment", antes) : lista.append_child("comment");
    c.append_attribute("ref") = Direccion(Rect{fila, col, fila, col}, false, false).c_str();
    c.append_attribute("authorId") = id;
    auto t = c.append_child("text").append_child("t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(std::string(texto).c_str());

    // The note's box lives in the sheet's VML drawing.
    auto vml = ParteVml(h);
    pugi::xml_node rv;
    if (!vml) {
        vml = ParteLibre(p, "/xl/drawings/vmlDrawing", ".vml");
        p.PonerTipoPorExtension("vml", kCtVml);
        auto& doc = p.NuevaXml(*vml, kCtVml);
        rv = doc.append_child("xml");
        rv.append_attribute("xmlns:v") = "urn:schemas-microsoft-com:vml";
        rv.append_attribute("xmlns:o") = "urn:schemas-microsoft-com:office:office";
        rv.append_attribute("xmlns:x") = "urn:schemas-microsoft-com:office:excel";
        auto sl = rv.append_child("o:shapelayout");
        sl.append_attribute("v:ext") = "edit";
        auto im = sl.append_child("o:idmap");
        im.append_attribute("v:ext") = "edit";
        im.append_attribute("data") = "1";
        // Shape type shared by the note boxes. Each box created below refers to it through
        // type="#_x0000_t202", so this id and that reference must stay the same.
        auto st = rv.append_child("v:shapetype");
        st.append_attribute("id") = "_x0000_t202";
        st.append_attribute("coordsize") = "21600,21600";
        st.append_attribute("o:spt") = "202";
        st.append_attribute("path") = "m,l,21600r21600,l21600,xe";
        st.append_child("v:stroke").append_attribute("joinstyle") = "miter";
        auto pa = st.append_child("v:path");
        pa.append_attribute("gradientshapeok") = "t";
        pa.append_attribute("o:connecttype") = "rect";
        std::string rid = Relacionar(p, h.Parte(), std::string(kRel) + "vmlDrawing", *vml);
        std::string pr = Prefijo(raizHoja, kNsR, "r");
        // The legacyDrawing element ties the drawing to the sheet, and ParteVml finds the drawing
        // through it. The order table matters because the children of a worksheet have a fixed
        // sequence in the file format.
        HijoEnOrden(raizHoja, "legacyDrawing", OrdenHoja()).append_attribute((pr + "id").c_str()) = rid.c_str();
    } else {
        rv = RaizVml(h);
        if (!rv) Falla(err::DefinidoPorAplicacion, "No se puede leer el dibujo de los comentarios de la hoja.");
    }
    // Shape ids must be unique within the drawing, so the number after "_s" is read from each
    // existing shape and the highest one plus 1 is used. Starting at 1024 makes the first box
    // "_x0000_s1025"; if "_x0000_s1030" exists, the next is "_x0000_s1031".
    long maxId = 1024;
    for (auto s : HijosL(rv, "shape")) {
        std::string sid = s.attribute("id").as_string();
        auto pos = sid.find("_s");
        if (pos != std::string::npos) maxId = std::max(maxId, std::atol(sid.c_str() + pos + 2));
    }
    auto s = rv.append_child("v:shape");
    s.append_attribute("id") = ("_x0000_s" + std::to_string(maxId + 1)).c_str();
    s.append_attribute("type") = "#_x0000_t202";
    // The box starts 11.25 points to the right of the cell and 3.75 points above it; max keeps a
    // note in row 1 from getting a negative top. It starts hidden, in step with the missing
    // Visible element in ClientData.
    std::string estilo = "position:absolute;margin-left:" + Num(h.LeftDeColumna(col + 1) + 11.25) +
                         "pt;margin-top:" + Num(std::max(0.0, h.TopDeFila(fila) - 3.75)) +
                         "pt;width:108pt;height:59.25pt;z-index:1;visibility:hidden";
    s.append_attribute("style") = estilo.c_str();
    s.append_attribute("fillcolor") = "#ffffe1";
    s.append_attribute("o:insetmode") = "auto";
    s.append_child("v:fill").append_attribute("color2") = "#ffffe1";
    auto sh = s.append_child("v:shadow");
    sh.append_attribute("on") = "t";
    sh.append_attribute("color") = "black";
    sh.append_attribute("obscured") = "t";
    s.append_child("v:path").append_attribute("o:connecttype") = "none";
    s.append_child("v:textbox").append_attribute("style") = "mso-direction-alt:auto";
    auto cd = s.append_child("x:ClientData");
    cd.append_attribute("ObjectType") = "Note";
    cd.append_child("x:MoveWithCells");
    cd.append_child("x:SizeWithCells");
    // Anchor lists left column, offset, top row, offset, right column, offset, bottom row, offset,
    // with cells counted from 0. A note on B5 gets "2, 15, 3, 2, 4, 15, 7, 16". Since col counts
    // from 1, it already names the column to the right of the cell. The max keeps row 1 from
    // giving a top row of -1.
    std::string ancla = std::to_string(col) + ", 15, " + std::to_string(std::max(0L, fila - 2)) + ", 2, " +
                        std::to_string(col + 2) + ", 15, " + std::to_string(fila + 2) + ", 16";
    cd.append_child("x:Anchor").text().set(ancla.c_str());
    cd.append_child("x:AutoFill").text().set("False");
    // Row and Column are what NotaVml searches by. They are counted from 0, and without them the
    // box could not be found again to show, hide or delete it.
    cd.append_child("x:Row").text().set(fila - 1);
    cd.append_child("x:Column").text().set(col - 1);
    MarcarObjetosCambiados(libro);
    return hoja::Comment(h, fila, col);
}

void Range::ClearComments() const {
    auto p = ParteComentarios(*hoja_);
    if (!p) return;
    // The cells are collected first and deleted afterwards, because Delete removes nodes from the
    // very list this loop walks through.
    std::vector<std::pair<long, long>> celdas;
    for (auto c : hoja_->Parent().Paquete().Xml(*p).document_element().child("commentList").children("comment")) {
        auto fc = CeldaDe(c.attribute("ref").as_string());
        if (rect_.Contiene(fc.first, fc.second)) celdas.push_back(fc);
    }
    for (auto [f, c] : celdas) hoja::Comment(*hoja_, f, c).Delete();
}

// ---------------------------------------------------------------- hyperlinks
namespace {
// A web address naming only a host reads with the root path, the way the
// application reports it: "http://www.ejemplo.mx" -> "http://www.ejemplo.mx/".
// Files from other editors store the address as it was typed.
std::string DireccionWebCanonica(std::string d) {
    std::size_t inicio = 0;
    for (std::string_view esquema : {"http://", "https://"}) {
        // The size test leaves out an address that is nothing but the scheme. The candidate's
        // characters are lowered before the comparison, so an upper-case scheme matches too, while
        // the address itself keeps its case.
        if (d.size() > esquema.size() &&
            std::equal(esquema.begin(), esquema.end(), d.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            inicio = esquema.size();
    }
    // With no slash, question mark or hash after the scheme, the address names a host alone and
    // gets the root path. Anything that already has a path, query or fragment is left as it is,
    // and so is a non-web target, for which inicio is still 0.
    if (inicio > 0 && d.find_first_of("/?#", inicio) == std::string::npos) d += '/';
    return d;
}
}  // namespace

// The node stores just a relation id; the target lives in the relations of the part that holds the
// node. That is the sheet for a cell link and the drawing (parte_) for a shape link, so the id has
// to be resolved against the right one. A missing id or relation gives an empty string.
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

// Asks for an external relation to the new target and points the node at its id. An existing id
// attribute is recognised by its local name whatever its prefix. A link that had just a location
// has no such attribute, so one is added with the prefix the root uses for the relationships
// namespace.
void Hyperlink::Address(std::string_view v) {
    auto& p = hoja_->Parent().Paquete();
    std::string origen = forma_ ? parte_ : hoja_->Parte();
    std::string id = p.AgregarRelacion(origen, std::string(kRel) + "hyperlink", v, true);
    for (auto a = nodo_.first_attribute(); a; a = a.next_attribute()) {
        if (Local(a.name()) == "id") {
            a.set_value(id.c_str());
            MarcarObjetosCambiados(hoja_->Parent());
            return;
        }
    }
    pugi::xml_node raiz = nodo_.root().first_child();
    while (raiz && raiz.type() != pugi::node_element) raiz = raiz.next_sibling();
    std::string pr = Prefijo(raiz, kNsR, "r");
    nodo_.append_attribute((pr + "id").c_str()) = id.c_str();
    MarcarObjetosCambiados(hoja_->Parent());
}

// A cell link keeps the place in the workbook in its location attribute. A shape link has it in
// the relation target, marked by a leading '#': "#Hoja1!A1" gives "Hoja1!A1". Address tests for
// the same form, so the two never both report such a target.
std::string Hyperlink::SubAddress() const {
    if (forma_) {
        std::string id = AtributoL(nodo_, "id");
        auto r = id.empty() ? std::nullopt : hoja_->Parent().Paquete().RelacionPorId(parte_, id);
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
    // The display attribute is optional. When absent, the text shown is taken from the value of
    // the linked cell.
    if (auto d = nodo_.attribute("display")) return d.value();
    return TextoDeValor(Range().Value());
}
long Hyperlink::Type() const { return forma_ ? 1 : 0; }

// Cell links and shape links share this class, and forma_ tells them apart. Range is valid for the
// first kind and Shape for the second; the wrong one raises an error, so check Type (0 cell, 1
// shape) first.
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

void Hyperlink::Delete() {
    // The parent is fetched before the removal because a removed node can no longer lead to it.
    // After the last cell link the container goes too, since the file format does not allow an
    // empty hyperlinks element. For a shape link the parent holds the shape's own properties and
    // has to stay.
    auto padre = nodo_.parent();
    padre.remove_child(nodo_);
    if (!forma_ && !padre.child("hyperlink")) padre.parent().remove_child(padre);
    MarcarObjetosCambiados(hoja_->Parent());
}

// Builds the collection afresh on each call: cell links in document order, then those of the
// shapes. Item numbers therefore shift when a cell link is added or removed. Shapes that exist
// just in memory are passed over, and Add refuses them as an anchor too.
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

// Links the top-left cell of the anchor. The address becomes an external relation, the place in
// the workbook becomes the location attribute, and a link may carry both.
Hyperlink Hyperlinks::Add(const hoja::Range& ancla, std::string_view direccion, std::string_view subDireccion,
                          std::string_view sugerencia, std::string_view texto) {
    auto& h = *hoja_;
    auto raiz = h.Xml().document_element();
    auto hs = HijoEnOrden(raiz, "hyperlinks", OrdenHoja());
    std::string ref = Direccion(Rect{ancla.Area().fila1, ancla.Area().col1, ancla.Area().fila1, ancla.Area().col1}, false, false);
    // A link already stored under exactly this reference is replaced, so that adding twice to one
    // cell does not leave two links on it.
    for (auto x : hs.children("hyperlink")) {
        if (std::string_view(x.attribute("ref").as_string()) == ref) {
            hs.remove_child(x);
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
        h.Cells(ancla.Area().fila1, ancla.Area().col1).Value(Variant(std::string(direccion.empty() ? subDireccion : direccion)));
    }
    MarcarObjetosCambiados(h.Parent());
    return Hyperlink(h, n, false);
}

// A shape's link lives in the drawing part, inside the shape's non-visual properties, and the
// relation belongs to that part and not to the sheet. That is why the returned Hyperlink carries
// the name of the drawing part, which Address needs to resolve the id.
Hyperlink Hyperlinks::Add(const hoja::Shape& ancla, std::string_view direccion, std::string_view subDireccion,
                          std::string_view sugerencia) {
    if (ancla.EnMemoria()) Falla(err::DefinidoPorAplicacion, "La forma no admite hipervínculos.");
    auto& p = hoja_->Parent().Paquete();
    pugi::xml_node nv;
    // The properties element is named after the kind of shape, such as nvSpPr or nvPicPr, so the
    // first child whose local name starts with "nv" is taken. A shape without cNvPr inside it
    // cannot carry a link.
    for (auto h = ancla.Xml().first_child(); h; h = h.next_sibling()) {
        if (Local(h).substr(0, 2) == "nv") nv = h;
        if (nv) break;
    }
    auto cNvPr = HijoL(nv, "cNvPr");
    if (!cNvPr) Falla(err::DefinidoPorAplicacion, "La forma no admite hipervínculos.");
    // A shape holds one click link, so the old one is removed first. The new one is put in front
    // because hlinkClick comes before the other children of cNvPr in the file format.
    if (auto viejo = HijoL(cNvPr, "hlinkClick")) cNvPr.remove_child(viejo);
    auto raiz = p.Xml(ancla.ParteDibujo()).document_element();
    std::string pa = Prefijo(raiz, kNsA, "a");
    std::string pr = Prefijo(raiz, kNsR, "r");
    auto hl = cNvPr.prepend_child((pa + "hlinkClick").c_str());
    std::string destino(direccion);
    // With no address, the place in the workbook is written as "#place" in a relation that is not
    // external. Address and SubAddress look for this pairing of '#' and internal; changing one
    // side alone would break reading.
    if (destino.empty()) destino = "#" + std::string(subDireccion);
    std::string id = p.AgregarRelacion(ancla.ParteDibujo(), std::string(kRel) + "hyperlink", destino, direccion.empty() ? false : true);
    hl.append_attribute((pr + "id").c_str()) = id.c_str();
    if (!sugerencia.empty()) hl.append_attribute("tooltip") = std::string(sugerencia).c_str();
    MarcarObjetosCambiados(hoja_->Parent());
    return Hyperlink(*hoja_, hl, true, ancla.ParteDibujo());
}

void Hyperlinks::Delete() {
    // Lista returns a separate vector, so removing nodes from the XML does not disturb the loop.
    for (auto& h : Lista()) {
        Hyperlink x = h;
        x.Delete();
    }
}

hoja::Hyperlinks Worksheet::Hyperlinks() { return hoja::Hyperlinks(*this); }

// ---------------------------------------------------------------- validation
namespace {
// One table serves both directions: CodigoDe turns the file's word into the constant and NombreDe
// turns it back. An entry added here becomes readable and writable at once, as with Operadores
// below.
const std::vector<std::pair<std::string_view, long>>& TiposDeValidacion() {
    static const std::vector<std::pair<std::string_view, long>> t = {
        {"none", xlValidateInputOnly}, {"whole", xlValidateWholeNumber}, {"decimal", xlValidateDecimal},
        {"list", xlValidateList}, {"date", xlValidateDate}, {"time", xlValidateTime},
        {"textLength", xlValidateTextLength}, {"custom", xlValidateCustom}};
    return t;
}
const std::vector<std::pair<std::string_view, long>>& Operadores() {
    static const std::vector<std::pair<std::string_view, long>> t = {
        {"between", xlBetween}, {"notBetween", xlNotBetween}, {"equal", xlEqual}, {"notEqual", xlNotEqual},
        {"greaterThan", xlGreater}, {"lessThan", xlLess}, {"greaterThanOrEqual", xlGreaterEqual},
        {"lessThanOrEqual", xlLessEqual}};
    return t;
}
// The two lookups treat the unknown differently. CodigoDe reads files, so a strange word yields
// the fallback given by the caller; NombreDe serves values from calling code, so an unknown
// constant raises an error before it can be written.
template <class T>
long CodigoDe(const T& tabla, std::string_view s, long omision) {
    for (auto& [n, c] : tabla) {
        if (n == s) return c;
    }
    return omision;
}
template <class T>
std::string_view NombreDe(const T& tabla, long c) {
    for (auto& [n, k] : tabla) {
        if (k == c) return n;
    }
    Falla(err::LlamadaNoValida, "Argumento no válido.");
}

// Turns a stored formula into the form a user types. A quoted list loses its outer quotes and its
// doubled quotes become single, a number stays as it is, and anything else gets a leading '='. So
// "Sí,No" stored in quotes reads as Sí,No, and $A$1:$A$5 reads as =$A$1:$A$5.
std::string FormulaVisible(pugi::xml_node f) {
    if (!f) return "";
    std::string t = f.text().get();
    if (t.empty()) return t;
    if (t.front() == '"' && t.size() >= 2 && t.back() == '"') {
        std::string r;
        for (std::size_t i = 1; i + 1 < t.size(); ++i) {
            r += t[i];
            if (t[i] == '"' && t[i + 1] == '"') ++i;
        }
        return r;
    }
    if (TextoANumero(t)) return t;
    return "=" + t;
}

// The way back from FormulaVisible. A leading '=' is dropped, since the file stores formulas
// without it, and a number is kept bare. Other text is quoted for a list, with inner quotes
// doubled, so Sí,No is stored as "Sí,No" in quotes; for the other types it is stored unchanged.
// The '=' test must come first, or =$A$1:$A$5 would be quoted as a literal list.
std::string FormulaGuardada(std::string_view v, bool lista) {
    std::string s(v);
    if (s.empty()) return s;
    if (s[0] == '=') return s.substr(1);
    if (TextoANumero(s)) return s;
    if (lista) {
        std::string r = "\"";
        for (char c : s) {
            if (c == '"') r += '"';
            r += c;
        }
        return r + "\"";
    }
    return s;
}

// Returns the first rule, in document order, that covers the cell. Where rules overlap the earlier
// one wins, and CircleInvalid relies on that. The sqref attribute may list several separate areas,
// so each is tested.
pugi::xml_node ReglaDe(Worksheet& h, long fila, long col) {
    if (h.EsHojaDeGrafico()) return {};
    for (auto dv : h.Xml().document_element().child("dataValidations").children("dataValidation")) {
        for (auto& r : ParsearSqref(dv.attribute("sqref").as_string())) {
            if (r.Contiene(fila, col)) return dv;
        }
    }
    return {};
}

// Gives the limit of a rule as a number. A plain number is read directly; other text is calculated
// in the context of the cell being checked. No formula, or a result that is not a number, gives
// nullopt.
std::optional<double> NumeroDeFormula(Worksheet& h, pugi::xml_node f, long fila, long col) {
    if (!f) return std::nullopt;
    std::string t = f.text().get();
    if (auto n = TextoANumero(t)) return n;
    auto v = h.Parent().Calcular(h, fila, col, t);
    if (v && v->EsNumero()) return v->Tipo() == TipoVariant::Double || v->EsFecha() ? v->Real() : static_cast<double>(v->Entero());
    return std::nullopt;
}

std::size_t LargoUtf8(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the result is
        // characters, not bytes: "año" takes 4 bytes and counts as 3. A text-length rule would
        // otherwise be too strict with accented text.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}
}  // namespace

// Tells whether the cell's present value meets the rule. Blank cells and empty text pass before
// the rule is even read. After that a list compares texts, a text-length rule compares the
// character count, and the remaining types need a number and compare it with one or two limits.
bool CumpleValidacion(Worksheet& h, pugi::xml_node regla, long fila, long col) {
    Variant v = h.Cells(fila, col).Value();
    if (v.EsVacio() || (v.EsTexto() && v.Texto().empty())) return true;
    long tipo = CodigoDe(TiposDeValidacion(), regla.attribute("type").as_string("none"), 0);
    if (tipo == xlValidateInputOnly || tipo == xlValidateCustom) return true;
    if (tipo == xlValidateList) {
        std::string f = regla.child("formula1").text().get();
        std::vector<std::string> opciones;
        // A leading quote marks a list written out in the rule. It is split at the commas and
        // spaces before each option are dropped, so "Sí, No" offers Sí and No. Otherwise the
        // formula is tried as a reference and each cell of that range is an option.
        if (!f.empty() && f.front() == '"') {
            std::string s = FormulaVisible(regla.child("formula1"));
            std::size_t i = 0;
            while (true) {
                auto j = s.find(',', i);
                std::string o = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
                while (!o.empty() && o.front() == ' ') o.erase(0, 1);
                opciones.push_back(o);
                if (j == std::string::npos) break;
                i = j + 1;
            }
        } else if (auto r = RangoDeReferencia(h.Parent(), &h, f)) {
            for (auto& fila2 : r->Valores()) {
                for (auto& x : fila2) opciones.push_back(TextoDeValor(x));
            }
        } else {
            // The formula is neither a literal list nor a range that could be resolved. There are
            // no options to compare with, so the value is not reported as invalid.
            return true;
        }
        // Both sides are folded to upper case, so "sí" matches the option "Sí". Values are
        // compared as text, which lets a number in the cell match an option typed into the list.
        std::string t = MayusculasSinCaso(TextoDeValor(v));
        for (auto& o : opciones) {
            if (MayusculasSinCaso(o) == t) return true;
        }
        return false;
    }
    double x;
    if (tipo == xlValidateTextLength) {
        x = static_cast<double>(LargoUtf8(TextoDeValor(v)));
    } else {
        if (!v.EsNumero()) return false;
        // A variant keeps either a real or an integer number, and the getter has to fit the kind
        // held; dates are read as real. NumeroDeFormula makes the same choice.
        x = v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero());
        if (tipo == xlValidateWholeNumber && std::floor(x) != x) return false;
    }
    auto a = NumeroDeFormula(h, regla.child("formula1"), fila, col);
    auto b = NumeroDeFormula(h, regla.child("formula2"), fila, col);
    // With no first limit there is nothing to compare with, so the value passes.
    if (!a) return true;
    long op = CodigoDe(Operadores(), regla.attribute("operator").as_string("between"), xlBetween);
    switch (op) {
    // min and max let the limits come in either order: with 10 and 1, the value 5 lies between
    // them. Both ends belong to the range, so 1 and 10 pass for between and fail for notBetween.
    case xlBetween: return b && x >= std::min(*a, *b) && x <= std::max(*a, *b);
    case xlNotBetween: return b && (x < std::min(*a, *b) || x > std::max(*a, *b));
    case xlEqual: return x == *a;
    case xlNotEqual: return x != *a;
    case xlGreater: return x > *a;
    case xlLess: return x < *a;
    case xlGreaterEqual: return x >= *a;
    default: return x <= *a;
    }
}

Validation::Validation(const hoja::Range& r) : r_(std::make_unique<hoja::Range>(r)) {}

// Gives the one rule that governs the range, and raises an error if the first cell has none or
// another cell has a different one. Nodes compare by identity, so two separate rules with equal
// settings still count as different. The cell-by-cell check runs up to 100000 cells; above that
// the rule of the first cell is taken.
pugi::xml_node Validation::Regla() const {
    auto& h = r_->Worksheet();
    const Rect& a = r_->Area();
    auto regla = ReglaDe(h, a.fila1, a.col1);
    if (!regla) Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto.");
    if (a.Filas() * a.Columnas() <= 100000) {
        for (long f = a.fila1; f <= a.fila2; ++f) {
            for (long c = a.col1; c <= a.col2; ++c) {
                if (ReglaDe(h, f, c) != regla) Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto.");
            }
        }
    }
    return regla;
}

long Validation::Type() const { return CodigoDe(TiposDeValidacion(), Regla().attribute("type").as_string("none"), 0); }
long Validation::Operator() const {
    auto r = Regla();
    long t = CodigoDe(TiposDeValidacion(), r.attribute("type").as_string("none"), 0);
    // These types do not compare against limits, so they report 0 instead of the "between" that a
    // missing operator attribute would otherwise give.
    if (t == xlValidateList || t == xlValidateCustom || t == xlValidateInputOnly) return 0;
    return CodigoDe(Operadores(), r.attribute("operator").as_string("between"), xlBetween);
}
long Validation::AlertStyle() const {
    std::string_view s = Regla().attribute("errorStyle").as_string("stop");
    return s == "warning" ? xlValidAlertWarning : s == "information" ? xlValidAlertInformation : xlValidAlertStop;
}
std::string Validation::Formula1() const { return FormulaVisible(Regla().child("formula1")); }
std::string Validation::Formula2() const { return FormulaVisible(Regla().child("formula2")); }
bool Validation::IgnoreBlank() const { return Regla().attribute("allowBlank").as_bool(); }
// The attribute works the other way round from its name: in the file format showDropDown="1" hides
// the arrow in the cell. Hence the negation, which makes a missing attribute mean that the list is
// shown.
bool Validation::InCellDropdown() const { return !Regla().attribute("showDropDown").as_bool(); }
bool Validation::ShowInput() const { return Regla().attribute("showInputMessage").as_bool(); }
bool Validation::ShowError() const { return Regla().attribute("showErrorMessage").as_bool(); }
std::string Validation::InputTitle() const { return Regla().attribute("promptTitle").as_string(); }
std::string Validation::InputMessage() const { return Regla().attribute("prompt").as_string(); }
std::string Validation::ErrorTitle() const { return Regla().attribute("errorTitle").as_string(); }
std::string Validation::ErrorMessage() const { return Regla().attribute("error").as_string(); }

// Looks at the first cell through ReglaDe and not through Regla, so a cell without a rule is valid
// here and raises no error.
bool Validation::Value() const {
    auto& h = r_->Worksheet();
    auto regla = ReglaDe(h, r_->Area().fila1, r_->Area().col1);
    return !regla || CumpleValidacion(h, regla, r_->Area().fila1, r_->Area().col1);
}

// Writes one rule for the whole area. An area that already has a rule is refused, so a caller who
// wants to replace one calls Delete first. The search for existing rules looks at no more than
// 1001 rows by 101 columns from the top-left cell, which bounds its cost on whole columns.
void Validation::Add(long tipo, long estiloAlerta, long operador, std::string_view formula1, std::string_view formula2) {
    auto& h = r_->Worksheet();
    const Rect& a = r_->Area();
    for (long f = a.fila1; f <= std::min(a.fila2, a.fila1 + 1000); ++f) {
        for (long c = a.col1; c <= std::min(a.col2, a.col1 + 100); ++c) {
            if (ReglaDe(h, f, c)) Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase Validation.");
        }
    }
    // Types that compare against a limit cannot work without a first formula. This is tested
    // before the XML is touched, so a refusal here leaves the sheet as it was.
    if (tipo != xlValidateInputOnly && tipo != xlValidateCustom && tipo != xlValidateList && formula1.empty()) {
        Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase Validation.");
    }
    auto raiz = h.Xml().document_element();
    auto dvs = HijoEnOrden(raiz, "dataValidations", OrdenHoja());
    auto dv = dvs.append_child("dataValidation");
    dv.append_attribute("type") = std::string(NombreDe(TiposDeValidacion(), tipo)).c_str();
    if (estiloAlerta == xlValidAlertWarning) dv.append_attribute("errorStyle") = "warning";
    if (estiloAlerta == xlValidAlertInformation) dv.append_attribute("errorStyle") = "information";
    // "between" is what the format assumes when the attribute is missing, and Operator reads it
    // back that way, so it is not written. Lists and custom rules have no operator.
    if (tipo != xlValidateList && tipo != xlValidateCustom && operador != xlBetween) {
        dv.append_attribute("operator") = std::string(NombreDe(Operadores(), operador)).c_str();
    }
    dv.append_attribute("allowBlank") = "1";
    dv.append_attribute("showInputMessage") = "1";
    dv.append_attribute("showErrorMessage") = "1";
    dv.append_attribute("sqref") = Direccion(a, false, false).c_str();
    if (!formula1.empty()) dv.append_child("formula1").text().set(FormulaGuardada(formula1, tipo == xlValidateList).c_str());
    if (!formula2.empty()) dv.append_child("formula2").text().set(FormulaGuardada(formula2, false).c_str());
    PonerAtributo(dvs, "count", std::to_string(std::distance(dvs.children("dataValidation").begin(), dvs.children("dataValidation").end())));
    MarcarObjetosCambiados(h.Parent());
}

// Takes the area out of each rule instead of dropping whole rules. A rule over A1:A10 from which
// A4:A6 is deleted goes on covering A1:A3 and A7:A10; it is removed only when nothing is left. The
// next node is fetched first because the current one may be gone by then.
void Validation::Delete() {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    auto dvs = raiz.child("dataValidations");
    for (auto dv = dvs.child("dataValidation"); dv;) {
        auto sig = dv.next_sibling("dataValidation");
        auto resto = RestarDeLista(ParsearSqref(dv.attribute("sqref").as_string()), r_->Area());
        if (resto.empty()) dvs.remove_child(dv);
        else dv.attribute("sqref").set_value(EscribirSqref(resto).c_str());
        dv = sig;
    }
    // An empty dataValidations element is not allowed in the file, so it goes with its last rule;
    // otherwise its count is brought up to date.
    if (dvs && !dvs.child("dataValidation")) raiz.remove_child(dvs);
    else if (dvs) PonerAtributo(dvs, "count", std::to_string(std::distance(dvs.children("dataValidation").begin(), dvs.children("dataValidation").end())));
    MarcarObjetosCambiados(h.Parent());
}

void Validation::ErrorMessage(std::string_view titulo, std::string_view mensaje) {
    auto r = Regla();
    PonerAtributo(r, "errorTitle", std::string(titulo));
    PonerAtributo(r, "error", std::string(mensaje));
    MarcarObjetosCambiados(r_->Worksheet().Parent());
}

void Validation::InputMessage(std::string_view titulo, std::string_view mensaje) {
    auto r = Regla();
    PonerAtributo(r, "promptTitle", std::string(titulo));
    PonerAtributo(r, "prompt", std::string(mensaje));
    MarcarObjetosCambiados(r_->Worksheet().Parent());
}

hoja::Validation Range::Validation() const { return hoja::Validation(*this); }

// Draws a red oval around each cell that breaks its validation rule. It first gathers the
// offending cells and then builds the shapes in the sheet's Extras, not in the sheet XML. Old
// circles are cleared first, so calling it again redraws instead of piling ovals up.
void Worksheet::CircleInvalid() {
    ClearCircles();
    if (esGrafico_) return;
    auto& e = Extras();
    auto raiz = e.circulos.child("circulos");
    std::vector<std::pair<long, long>> invalidas;
    for (auto dv : Xml().document_element().child("dataValidations").children("dataValidation")) {
        for (auto& r : ParsearSqref(dv.attribute("sqref").as_string())) {
            // Walks the rows that exist in the document, not the whole area, so a rule over a full
            // column stays cheap. Cells that are not there are blank, and CumpleValidacion accepts
            // blanks anyway.
            for (auto it = Doc().filas.lower_bound(r.fila1); it != Doc().filas.end() && it->first <= r.fila2; ++it) {
                for (auto x : it->second.children("c")) {
                    auto pos = ParsearRango(x.attribute("r").as_string());
                    if (!pos || pos->col1 < r.col1 || pos->col1 > r.col2) continue;
                    long c = pos->col1;
                    if (ReglaDe(*this, it->first, c) != dv) continue;  // the first rule over a cell is its rule
                    if (!CumpleValidacion(*this, dv, it->first, c)) invalidas.emplace_back(it->first, c);
                }
            }
        }
    }
    std::sort(invalidas.begin(), invalidas.end());
    // The areas of one rule may overlap and yield a cell twice. unique drops just neighbouring
    // repeats, which is why the sort has to come first.
    invalidas.erase(std::unique(invalidas.begin(), invalidas.end()), invalidas.end());
    for (auto [f, c] : invalidas) {
        hoja::Range celda = Cells(f, c);
        // The oval reaches a little beyond the cell on every side.
        double x = std::max(0.0, celda.Left() - 4.5), y = std::max(0.0, celda.Top() - 2.25);
        // Width and height grow by twice the margin taken off the left and top, 4.5 and 2.25
        // points, so the oval stays centred on the cell. Next to the sheet's edge max holds the
        // position at 0.
        double w = celda.Width() + 9, hgt = celda.Height() + 4.5;
        auto anc = raiz.append_child("xdr:absoluteAnchor");
        auto pos = anc.append_child("xdr:pos");
        // Drawings measure in EMU, 12700 to the point. A cell whose left edge is at 48 points
        // gives x = 43.5, stored as 552450. The line width of 19050 further down is 1.5 points on
        // the same scale.
        pos.append_attribute("x") = static_cast<long long>(std::llround(x * 12700));
        pos.append_attribute("y") = static_cast<long long>(std::llround(y * 12700));
        auto ext = anc.append_child("xdr:ext");
        ext.append_attribute("cx") = static_cast<long long>(std::llround(w * 12700));
        ext.append_attribute("cy") = static_cast<long long>(std::llround(hgt * 12700));
        auto sp = anc.append_child("xdr:sp");
        auto nv = sp.append_child("xdr:nvSpPr");
        auto cnv = nv.append_child("xdr:cNvPr");
        long id = e.siguienteId++;
        cnv.append_attribute("id") = id;
        cnv.append_attribute("name") = ("Óvalo " + std::to_string(id)).c_str();
        nv.append_child("xdr:cNvSpPr");
        auto spPr = sp.append_child("xdr:spPr");
        auto xfrm = spPr.append_child("a:xfrm");
        auto off = xfrm.append_child("a:off");
        // The shape repeats the position and size of its anchor. Copying the attribute values
        // keeps the two equal without rounding a second time.
        off.append_attribute("x") = pos.attribute("x").value();
        off.append_attribute("y") = pos.attribute("y").value();
        auto ex2 = xfrm.append_child("a:ext");
        ex2.append_attribute("cx") = ext.attribute("cx").value();
        ex2.append_attribute("cy") = ext.attribute("cy").value();
        spPr.append_child("a:prstGeom").append_attribute("prst") = "ellipse";
        auto ln = spPr.append_child("a:ln");
        ln.append_attribute("w") = 19050;
        ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "FF0000";
        anc.append_child("xdr:clientData");
    }
    TocarObjetos();
}

void Worksheet::ClearCircles() {
    auto& e = Extras();
    auto raiz = e.circulos.child("circulos");
    while (raiz.first_child()) raiz.remove_child(raiz.first_child());
    TocarObjetos();
}

// ---------------------------------------------------------------- conditional formats
FormatConditions::FormatConditions(const hoja::Range& r) : r_(std::make_unique<hoja::Range>(r)) {}

// Counts the rules of each block whose cells touch the range. A block is counted once even if
// several of its areas touch it, hence the flag; partial overlap is enough.
long FormatConditions::Count() const {
    auto& h = r_->Worksheet();
    if (h.EsHojaDeGrafico()) return 0;
    long n = 0;
    for (auto cf : h.Xml().document_element().children("conditionalFormatting")) {
        bool toca = false;
        for (auto& r : ParsearSqref(cf.attribute("sqref").as_string())) toca = toca || r.Interseca(r_->Area());
        if (toca) n += static_cast<long>(std::distance(cf.children("cfRule").begin(), cf.children("cfRule").end()));
    }
    return n;
}

// Works like Validation::Delete: the area is subtracted from each block, so formats that reach
// beyond it survive on the remaining cells. The next sibling is read before the block may be
// removed.
void FormatConditions::Delete() {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    for (auto cf = raiz.child("conditionalFormatting"); cf;) {
        auto sig = cf.next_sibling("conditionalFormatting");
        auto resto = RestarDeLista(ParsearSqref(cf.attribute("sqref").as_string()), r_->Area());
        if (resto.empty()) raiz.remove_child(cf);
        else cf.attribute("sqref").set_value(EscribirSqref(resto).c_str());
        cf = sig;
    }
    MarcarObjetosCambiados(h.Parent());
}

void FormatConditions::Add(long tipo, long operador, std::string_view formula1, std::string_view formula2) {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    long prioridad = 0;
    for (auto cf : raiz.children("conditionalFormatting")) {
        // Priorities are numbered across the whole sheet and a lower number ranks first. The new
        // rule gets the highest number found plus 1, so with priorities 1 and 4 it becomes 5 and
        // ranks after both.
        for (auto r : cf.children("cfRule")) prioridad = std::max(prioridad, static_cast<long>(r.attribute("priority").as_int()));
    }
    // Rules go after the other conditional formats, before data validation.
    pugi::xml_node antes;
    for (auto n : {"dataValidations", "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter",
                   "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing",
                   "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls", "webPublishItems",
                   "tableParts", "extLst"}) {
        // Takes the first name in this list that the sheet has, and the new block goes right
        // before it. The names are in the order the format prescribes, so the first hit is the
        // earliest element that must follow. If none is present, the block goes at the end.
        if ((antes = raiz.child(n))) break;
    }
    auto cf = antes ? raiz.insert_child_before("conditionalFormatting", antes) : raiz.append_child("conditionalFormatting");
    cf.append_attribute("sqref") = Direccion(r_->Area(), false, false).c_str();
    auto regla = cf.append_child("cfRule");
    // The file stores formulas without the leading '=' that users type.
    auto quitar = [](std::string_view f) { return std::string(!f.empty() && f[0] == '=' ? f.substr(1) : f); };
    if (tipo == xlExpression) {
        regla.append_attribute("type") = "expression";
        regla.append_attribute("priority") = prioridad + 1;
        regla.append_child("formula").text().set(quitar(formula1).c_str());
    } else if (tipo == xlCellValue) {
        regla.append_attribute("type") = "cellIs";
        regla.append_attribute("priority") = prioridad + 1;
        regla.append_attribute("operator") = std::string(NombreDe(Operadores(), operador)).c_str();
        regla.append_child("formula").text().set(quitar(formula1).c_str());
        if (!formula2.empty()) regla.append_child("formula").text().set(quitar(formula2).c_str());
    } else {
        Falla(err::LlamadaNoValida, "Argumento no válido.");
    }
    MarcarObjetosCambiados(h.Parent());
}

hoja::FormatConditions Range::FormatConditions() const { return hoja::FormatConditions(*this); }

// ---------------------------------------------------------------- page setup
namespace {
// The print area is a workbook-level defined name bound to one sheet by localSheetId, which counts
// from 0, hence Index() - 1. The default of -1 keeps a name without that attribute from being
// taken for the first sheet's. With crear the name is added when absent, and definedNames is
// placed before the elements that must follow it.
pugi::xml_node NombreImpresion(Worksheet& h, bool crear) {
    auto libro = h.Parent().XmlLibro();
    auto dn = libro.child("definedNames");
    long idx = h.Index() - 1;
    for (auto n : dn.children("definedName")) {
        if (std::string_view(n.attribute("name").as_string()) == "_xlnm.Print_Area" && n.attribute("localSheetId").as_int(-1) == idx) return n;
    }
    if (!crear) return {};
    if (!dn) {
        pugi::xml_node antes;
        for (auto x : {"calcPr", "oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                       "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"}) {
            if ((antes = libro.child(x))) break;
        }
        dn = antes ? libro.insert_child_before("definedNames", antes) : libro.append_child("definedNames");
    }
    auto n = dn.append_child("definedName");
    n.append_attribute("name") = "_xlnm.Print_Area";
    n.append_attribute("localSheetId") = idx;
    return n;
}

// Strips the sheet name from each area of a comma-separated reference:
// "Hoja1!$A$1:$B$5,Hoja1!$D$1" becomes "$A$1:$B$5,$D$1". The last '!' of an area is the cut, as
// the cell part that follows cannot contain one.
std::string SinHoja(std::string_view ref) {
    std::string r;
    std::size_t i = 0;
    while (i <= ref.size()) {
        auto j = ref.find(',', i);
        if (j == std::string_view::npos) j = ref.size();
        std::string_view parte = ref.substr(i, j - i);
        auto e = parte.rfind('!');
        if (!r.empty()) r += ',';
        r += std::string(e == std::string_view::npos ? parte : parte.substr(e + 1));
        i = j + 1;
    }
    return r;
}

// Quotes a sheet name for use in a reference when it has characters other than letters, digits and
// underscores, doubling the quotes inside: D'Arco 1 becomes 'D''Arco 1'. Bytes from 0x80 up belong
// to UTF-8 letters such as ñ and do not force quotes.
std::string NombreCitado(const std::string& n) {
    bool simple = !n.empty();
    for (unsigned char c : n) {
        if (!(std::isalnum(c) || c == '_' || c >= 0x80)) simple = false;
    }
    if (simple) return n;
    std::string r = "'";
    for (char c : n) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}
}  // namespace

std::string PageSetup::PrintArea() const {
    auto n = NombreImpresion(*hoja_, false);
    return n ? SinHoja(n.text().get()) : std::string();
}

void PageSetup::PrintArea(std::string_view v) {
    if (v.empty()) {
        if (auto n = NombreImpresion(*hoja_, false)) n.parent().remove_child(n);
        MarcarObjetosCambiados(hoja_->Parent());
        return;
    }
    // The reference is parsed before the name is looked up or created, so a bad one raises the
    // error without leaving an empty print area in the workbook. Any sheet named in the argument
    // is dropped and this sheet's name is written instead.
    auto r = ParsearRango(SinHoja(v));
    if (!r) Falla(err::DefinidoPorAplicacion, "No se puede establecer el área de impresión.");
    auto n = NombreImpresion(*hoja_, true);
    n.text().set((NombreCitado(hoja_->Name()) + "!" + Direccion(*r)).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

// The three sections of a header or footer share one string, with &L, &C and &R marking where each
// begins. The loop follows the current section and keeps what belongs to the one asked for: from
// "&LVentas&CHoja &P", 'C' gives "Hoja &P". Text before the first marker counts as centre.
std::string PageSetup::Seccion(const char* elemento, char codigo) const {
    if (hoja_->EsHojaDeGrafico()) return "";
    std::string t = hoja_->Xml().document_element().child("headerFooter").child(elemento).text().get();
    std::string r;
    char actual = 'C';
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) {
            char s = t[i + 1];
            if (s == 'L' || s == 'C' || s == 'R') {
                actual = s;
                ++i;
                continue;
            }
            // Other codes are copied as a pair and both characters are skipped. For "&&", an
            // escaped ampersand, this matters: read singly, the second '&' could join with a
            // following L, C or R and look like a section marker.
            if (actual == codigo) r += t.substr(i, 2);
            ++i;
            continue;
        }
        if (actual == codigo) r += t[i];
    }
    return r;
}

// One section cannot be written alone, so the other two are read back from the string and the
// whole is put together again in the order left, centre, right. Empty sections get no marker. The
// reads have to happen before the text is set.
void PageSetup::Seccion(const char* elemento, char codigo, std::string_view v) {
    std::string l = codigo == 'L' ? std::string(v) : Seccion(elemento, 'L');
    std::string c = codigo == 'C' ? std::string(v) : Seccion(elemento, 'C');
    std::string r = codigo == 'R' ? std::string(v) : Seccion(elemento, 'R');
    std::string t;
    if (!l.empty()) t += "&L" + l;
    if (!c.empty()) t += "&C" + c;
    if (!r.empty()) t += "&R" + r;
    auto hf = HijoEnOrden(hoja_->Xml().document_element(), "headerFooter", OrdenHoja());
    static const std::vector<std::string_view> orden = {"oddHeader", "oddFooter", "evenHeader", "evenFooter", "firstHeader", "firstFooter"};
    auto e = HijoEnOrden(hf, elemento, orden);
    e.text().set(t.c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

std::string PageSetup::LeftHeader() const { return Seccion("oddHeader", 'L'); }
std::string PageSetup::CenterHeader() const { return Seccion("oddHeader", 'C'); }
std::string PageSetup::RightHeader() const { return Seccion("oddHeader", 'R'); }
std::string PageSetup::LeftFooter() const { return Seccion("oddFooter", 'L'); }
std::string PageSetup::CenterFooter() const { return Seccion("oddFooter", 'C'); }
std::string PageSetup::RightFooter() const { return Seccion("oddFooter", 'R'); }
void PageSetup::LeftHeader(std::string_view v) { Seccion("oddHeader", 'L', v); }
void PageSetup::CenterHeader(std::string_view v) { Seccion("oddHeader", 'C', v); }
void PageSetup::RightHeader(std::string_view v) { Seccion("oddHeader", 'R', v); }
void PageSetup::LeftFooter(std::string_view v) { Seccion("oddFooter", 'L', v); }
void PageSetup::CenterFooter(std::string_view v) { Seccion("oddFooter", 'C', v); }
void PageSetup::RightFooter(std::string_view v) { Seccion("oddFooter", 'R', v); }

hoja::PageSetup Worksheet::PageSetup() { return hoja::PageSetup(*this); }

// A break is stored under the number of the row above it, and this class speaks of the row below,
// so id 10 is reported as 11. Automatic breaks, without the man mark, are left out. The file need
// not list them in order, so they are sorted before Item numbers them.
std::vector<long> HPageBreaks::Filas() const {
    std::vector<long> v;
    if (hoja_->EsHojaDeGrafico()) return v;
    for (auto b : hoja_->Xml().document_element().child("rowBreaks").children("brk")) {
        if (b.attribute("man").as_bool()) v.push_back(b.attribute("id").as_int() + 1);
    }
    std::sort(v.begin(), v.end());
    return v;
}

long HPageBreaks::Count() const { return static_cast<long>(Filas().size()); }

HPageBreak HPageBreaks::Item(long i) const {
    auto v = Filas();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return HPageBreak(*hoja_, v[static_cast<std::size_t>(i - 1)]);
}

// Puts a break above the first row of the range. Row 1 has no row above it and is refused. If a
// break is already stored there it is returned and nothing is added.
HPageBreak HPageBreaks::Add(const hoja::Range& antes) {
    long fila = antes.Area().fila1;
    if (fila < 2) Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase HPageBreaks.");
    auto rb = HijoEnOrden(hoja_->Xml().document_element(), "rowBreaks", OrdenHoja());
    for (auto b : rb.children("brk")) {
        if (b.attribute("id").as_int() == fila - 1) return HPageBreak(*hoja_, fila);
    }
    auto b = rb.append_child("brk");
    b.append_attribute("id") = fila - 1;
    // max is the last column the break spans, counted from 0, so 16383 covers the 16384 columns of
    // a sheet.
    b.append_attribute("max") = 16383;
    b.append_attribute("man") = 1;
    long n = static_cast<long>(std::distance(rb.children("brk").begin(), rb.children("brk").end()));
    PonerAtributo(rb, "count", std::to_string(n));
    PonerAtributo(rb, "manualBreakCount", std::to_string(n));
    MarcarObjetosCambiados(hoja_->Parent());
    return HPageBreak(*hoja_, fila);
}

hoja::Range HPageBreak::Location() const { return hoja_->Cells(fila_, 1); }

void HPageBreak::Delete() {
    auto rb = hoja_->Xml().document_element().child("rowBreaks");
    for (auto b : rb.children("brk")) {
        if (b.attribute("id").as_int() == fila_ - 1) {
            rb.remove_child(b);
            break;
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::HPageBreaks Worksheet::HPageBreaks() { return hoja::HPageBreaks(*this); }

// ---------------------------------------------------------------- protection
std::string HashDeContrasenaHeredado(std::string_view contrasena) {
    std::string b = AAnsi(contrasena);
    unsigned h = 0;
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        // Rotation within 15 bits: bit 14 comes round to bit 0 and the mask drops it from the top.
        // 0x4001 becomes 0x0003.
        h = ((h >> 14) & 0x01) | ((h << 1) & 0x7FFF);
        h ^= static_cast<unsigned char>(*it);
    }
    h = ((h >> 14) & 0x01) | ((h << 1) & 0x7FFF);
    h ^= static_cast<unsigned>(b.size());
    h ^= 0xCE4B;
    char s[8];
    std::snprintf(s, sizeof s, "%04X", h & 0xFFFF);
    return s;
}

namespace {
std::string Base64(const std::string& bytes) {
    // Base64 turns each group of 3 bytes, full or not, into 4 characters, so 16 bytes need 24. The
    // extra byte is for the terminating zero that EVP_EncodeBlock writes; its return value leaves
    // that out, and the resize trims it off.
    std::string r(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    r.resize(static_cast<std::size_t>(n));
    return r;
}

// White space is removed first because XML may wrap long values. Text that is empty, not a
// multiple of 4 long or not valid Base64 gives an empty string and no error.
std::string DeBase64(std::string_view t) {
    std::string limpio;
    for (char c : t) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') limpio += c;
    }
    if (limpio.empty() || limpio.size() % 4 != 0) return {};
    std::string r(limpio.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(r.data()), reinterpret_cast<const unsigned char*>(limpio.data()),
                            static_cast<int>(limpio.size()));
    if (n < 0) return {};
    r.resize(static_cast<std::size_t>(n));
    // EVP_DecodeBlock counts the bytes that stand for '=' padding as data. 24 characters ending in
    // "==" give 18, and the two padding bytes are cut to leave 16. A salt with extra zero bytes
    // would change every hash made with it.
    std::size_t relleno = 0;
    while (relleno < 2 && !limpio.empty() && limpio[limpio.size() - 1 - relleno] == '=') ++relleno;
    r.resize(r.size() - relleno);
    return r;
}

// The password hash is defined over UTF-16 with the low byte first, while strings here are UTF-8.
// The first byte of a sequence tells its length and each following byte adds 6 bits.
std::string Utf16(std::string_view utf8) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else { cp = c & 0x07; n = 4; }
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        i += static_cast<std::size_t>(n);
        auto poner = [&](unsigned u) {
            r += static_cast<char>(u & 0xFF);
            r += static_cast<char>((u >> 8) & 0xFF);
        };
        // Characters beyond 0xFFFF take two units. For U+1F600 the subtraction leaves 0xF600; its
        // upper bits give 0xD83D and its lower ten bits 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            poner(0xD800 + static_cast<unsigned>(cp >> 10));
            poner(0xDC00 + static_cast<unsigned>(cp & 0x3FF));
        } else {
            poner(static_cast<unsigned>(cp));
        }
    }
    return r;
}

std::string Resumen(const std::string& datos, const EVP_MD* md) {
    unsigned char r[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(datos.data(), datos.size(), r, &n, md, nullptr);
    return std::string(reinterpret_cast<char*>(r), n);
}

// Hash function named as the files name it ("SHA-512", "SHA-1" ...); null for others.
const EVP_MD* Algoritmo(std::string_view nombre) {
    if (nombre == "SHA-512") return EVP_sha512();
    if (nombre == "SHA-384") return EVP_sha384();
    if (nombre == "SHA-256") return EVP_sha256();
    if (nombre == "SHA-1") return EVP_sha1();
    return nullptr;
}

// The iterated password hash of the file format: first the salt followed by the password, then, in
// each turn, the previous digest followed by the turn number as 4 bytes, low byte first. Turns
// count from 0. Byte order, starting number and the order of the joined pieces all have to match
// what other programs compute, or passwords stop matching. The result is Base64, as the file
// stores it.
std::string HashIterado(std::string_view contrasena, std::string_view sal, long vueltas, const EVP_MD* md) {
    std::string h = Resumen(std::string(sal) + Utf16(contrasena), md);
    for (long i = 0; i < vueltas; ++i) {
        std::string bloque = h;
        auto u = static_cast<std::uint32_t>(i);
        for (int k = 0; k < 4; ++k) bloque += static_cast<char>((u >> (8 * k)) & 0xFF);
        h = Resumen(bloque, md);
    }
    return Base64(h);
}

std::string SalAleatoria() {
    std::random_device rd;
    std::string s;
    // One byte is taken from each draw, 16 in all. The salt differs between calls, so the same
    // password gives a different stored hash each time; it has to be saved next to the hash to be
    // checked later.
    for (int i = 0; i < 16; ++i) s += static_cast<char>(rd() & 0xFF);
    return s;
}

// Turns used when writing a new hash. Checking reads spinCount from the file instead, so changing
// this does not affect passwords already stored.
constexpr long kVueltas = 100000;

// Whether `contrasena` opens a protection whose attributes start with `pre`
// ("" for sheets, "workbook" for workbooks).
bool ContrasenaValida(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    auto attr = [&](const char* nombre) {
        // Builds the attribute name for either element: hashValue for a sheet, workbookHashValue
        // for the workbook, with the first letter raised after the prefix. PonerHash forms its
        // names the same way, and the two must agree.
        std::string k = pre.empty() ? std::string(nombre) : pre + static_cast<char>(std::toupper(nombre[0])) + (nombre + 1);
        return n.attribute(k.c_str());
    };
    std::string heredado = pre.empty() ? "password" : "workbookPassword";
    // The newer hash takes precedence over the older short one when both are present. It is
    // recomputed with the algorithm, salt and turns recorded beside it, and the two Base64 texts
    // are compared.
    if (auto h = attr("hashValue")) {
        const EVP_MD* md = Algoritmo(attr("algorithmName").as_string());
        if (!md) return false;  // a hash this model cannot compute never matches
        return HashIterado(contrasena, DeBase64(attr("saltValue").as_string()), attr("spinCount").as_int(), md) == h.as_string();
    }
    // HashDeContrasenaHeredado gives upper-case hexadecimal, so the stored value is raised too
    // before the comparison; files may have it in lower case.
    if (auto h = n.attribute(heredado.c_str())) return MayusculasSinCaso(h.as_string()) == HashDeContrasenaHeredado(contrasena);
    return true;  // protected without a password
}

void PonerHash(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    auto nombre = [&](const char* x) {
        return pre.empty() ? std::string(x) : pre + static_cast<char>(std::toupper(x[0])) + (x + 1);
    };
    // Every trace of an earlier password is removed before a new one is written, in both the new
    // and the old form. An old hash left behind would still be checked by ContrasenaValida. With
    // an empty password the work ends here and the protection has none.
    for (auto x : {"algorithmName", "hashValue", "saltValue", "spinCount"}) n.remove_attribute(nombre(x).c_str());
    n.remove_attribute(pre.empty() ? "password" : "workbookPassword");
    if (contrasena.empty()) return;
    std::string sal = SalAleatoria();
    PonerAtributo(n, nombre("algorithmName").c_str(), "SHA-512");
    // The salt enters the hash as raw bytes and is stored as Base64 on the next line.
    // ContrasenaValida decodes it before hashing, which brings back the same bytes.
    PonerAtributo(n, nombre("hashValue").c_str(), HashDeContrasenaSha512(contrasena, sal, kVueltas));
    PonerAtributo(n, nombre("saltValue").c_str(), Base64(sal));
    PonerAtributo(n, nombre("spinCount").c_str(), std::to_string(kVueltas));
}
}  // namespace

std::string HashDeContrasenaSha512(std::string_view contrasena, std::string_view sal, long vueltas) {
    return HashIterado(contrasena, sal, vueltas, EVP_sha512());
}

// Turns protection on and stores the password hash, if a password is given. Chart sheets mark it
// with content and worksheets with sheet, objects and scenarios; ProtectContents reads the
// matching attribute for each kind.
void Worksheet::Protect(std::string_view contrasena) {
    auto raiz = Xml().document_element();
    if (esGrafico_) {
        auto sp = raiz.child("sheetProtection");
        if (!sp) sp = raiz.prepend_child("sheetProtection");
        PonerAtributo(sp, "content", "1");
        PonerHash(sp, "", contrasena);
        MarcarObjetosCambiados(*libro_);
        return;
    }
    auto sp = HijoEnOrden(raiz, "sheetProtection", OrdenHoja());
    PonerHash(sp, "", contrasena);
    PonerAtributo(sp, "sheet", "1");
    PonerAtributo(sp, "objects", "1");
    PonerAtributo(sp, "scenarios", "1");
    MarcarObjetosCambiados(*libro_);
}

// Removing the whole element lifts the protection along with its hash. An unprotected sheet is
// left alone without looking at the password; a wrong password raises an error and changes
// nothing.
void Worksheet::Unprotect(std::string_view contrasena) {
    auto raiz = Xml().document_element();
    auto sp = raiz.child("sheetProtection");
    if (!sp) return;
    if (!ContrasenaValida(sp, "", contrasena)) Falla(err::DefinidoPorAplicacion, "La contraseña no es correcta.");
    raiz.remove_child(sp);
    MarcarObjetosCambiados(*libro_);
}

bool Worksheet::ProtectContents() const {
    auto sp = Xml().document_element().child("sheetProtection");
    return esGrafico_ ? sp.attribute("content").as_bool() : sp.attribute("sheet").as_bool();
}

void Workbook::Protect(std::string_view contrasena, bool estructura, bool ventanas) {
    auto raiz = XmlLibro();
    // The list gives the order of the workbook's children as far as is needed to place
    // workbookProtection before bookViews and sheets.
    static const std::vector<std::string_view> orden = {"fileVersion", "fileSharing", "workbookPr", "workbookProtection",
                                                        "bookViews", "sheets"};
    auto wp = HijoEnOrden(raiz, "workbookProtection", orden);
    PonerHash(wp, "workbook", contrasena);
    PonerAtributo(wp, "lockStructure", estructura ? "1" : "0");
    PonerAtributo(wp, "lockWindows", ventanas ? "1" : "0");
    MarcarObjetosCambiados(*this);
}

void Workbook::Unprotect(std::string_view contrasena) {
    auto raiz = XmlLibro();
    auto wp = raiz.child("workbookProtection");
    if (!wp) return;
    if (!ContrasenaValida(wp, "workbook", contrasena)) Falla(err::DefinidoPorAplicacion, "La contraseña no es correcta.");
    raiz.remove_child(wp);
    MarcarObjetosCambiados(*this);
}

bool Workbook::ProtectStructure() const {
    return const_cast<Workbook*>(this)->XmlLibro().child("workbookProtection").attribute("lockStructure").as_bool();
}
bool Workbook::ProtectWindows() const {
    return const_cast<Workbook*>(this)->XmlLibro().child("workbookProtection").attribute("lockWindows").as_bool();
}

// Gives true or false when the cells examined agree and Null when they differ, stopping at the
// first difference. At most 2000 rows by 200 columns from the top-left cell are looked at.
Variant Range::Locked() const {
    std::optional<bool> v;
    bool mezcla = false;
    auto& est = hoja_->Parent().Estilo();
    long filas = std::min(rect_.Filas(), 2000L), cols = std::min(rect_.Columnas(), 200L);
    for (long f = rect_.fila1; f < rect_.fila1 + filas && !mezcla; ++f) {
        for (long c = rect_.col1; c < rect_.col1 + cols; ++c) {
            auto xf = est.Xf(hoja_->XfDe(f, c));
            auto a = xf.child("protection").attribute("locked");
            // In the file format cells are locked unless their style says otherwise, so a missing
            // attribute counts as locked.
            bool b = !a || a.as_bool();
            if (v && *v != b) {
                mezcla = true;
                break;
            }
            v = b;
        }
    }
    if (mezcla) return Variant::Nulo();
    return Variant(v.value_or(true));
}

// Cells do not store the lock themselves; they point to a style entry. The method derives a
// changed copy of each entry in use and points the cells at it, so cells outside the range that
// share the old entry are not affected.
void Range::Locked(bool v) const {
    if (hoja_->ProtectContents()) Falla(err::DefinidoPorAplicacion, "No se puede cambiar la propiedad Locked en una hoja protegida.");
    auto& est = hoja_->Parent().Estilo();
    std::map<long, long> hechos;
    // Large ranges (whole rows or columns) change the cells that exist.
    bool soloExistentes = static_cast<double>(rect_.Filas()) * rect_.Columnas() > 100000;
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        if (soloExistentes && !hoja_->Fila(f)) continue;
        for (long c = rect_.col1; c <= rect_.col2; ++c) {
            if (soloExistentes && !hoja_->Celda(f, c)) continue;
            long base = hoja_->XfDe(f, c);
            // hechos maps each old style to its changed copy. A thousand cells sharing two styles
            // thus add two entries to the style table, not a thousand.
            auto it = hechos.find(base);
            long nuevo;
            if (it != hechos.end()) {
                nuevo = it->second;
            } else {
                nuevo = est.NuevoXf(base, [v](pugi::xml_node xf) {
                    auto pr = xf.child("protection");
                    if (!pr) pr = xf.append_child("protection");
                    PonerAtributo(pr, "locked", v ? "1" : "0");
                    PonerAtributo(xf, "applyProtection", "1");
                });
                hechos[base] = nuevo;
            }
            auto celda = hoja_->CrearCelda(f, c);
            auto s = celda.attribute("s");
            if (!s) s = celda.append_attribute("s");
            s.set_value(nuevo);
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

void Range::Clear() const {
    if (hoja_->ProtectContents()) {
        Variant l = Locked();
        // On a protected sheet the range must be wholly unlocked. Null, meaning some cells are
        // locked and some are not, is refused as well, and it has to be tested first because it
        // holds no boolean. The check precedes the clearing, so a refusal leaves the contents
        // intact.
        if (l.EsNulo() || l.Booleano()) {
            Falla(err::DefinidoPorAplicacion, "La celda o el gráfico que intenta cambiar están en una hoja protegida.");
        }
    }
    ClearContents();
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        auto fila = hoja_->Fila(f);
        if (!fila) continue;
        for (auto x : fila.children("c")) {
            auto r = ParsearRango(x.attribute("r").as_string());
            // Without the s attribute a cell falls back to style 0, the default format.
            if (r && r->col1 >= rect_.col1 && r->col1 <= rect_.col2) x.remove_attribute("s");
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

// ---------------------------------------------------------------- final, sharing
namespace {
constexpr std::string_view kNsCustom = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr std::string_view kNsVt = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
}  // namespace

// The mark is a custom property, and programs store it in different types. A boolean is taken as
// it is, the texts "true" in any case and "1" count as yes, and so does a number other than 0. No
// such property means false.
bool Workbook::Final() const {
    for (auto& [n, v] : CustomDocumentProperties()) {
        if (n == "_MarkAsFinal") {
            if (v.EsBooleano()) return v.Booleano();
            if (v.EsTexto()) return IgualSinCaso(v.Texto(), "true") || v.Texto() == "1";
            return v.EsNumero() && v.Entero() != 0;
        }
    }
    return false;
}

void Workbook::Final(bool v) {
    auto& p = Paquete();
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelPropiedadesPersonalizadas);
    if (!parte) {
        // Clearing the mark in a workbook that has no custom properties needs no change, so no
        // part is created for it.
        if (!v) return;
        parte = "/docProps/custom.xml";
        auto& doc = p.NuevaXml(*parte, "application/vnd.openxmlformats-officedocument.custom-properties+xml");
        auto r = doc.append_child("Properties");
        r.append_attribute("xmlns") = std::string(kNsCustom).c_str();
        r.append_attribute("xmlns:vt") = std::string(kNsVt).c_str();
        p.AgregarRelacion("/", opc::tipos::RelPropiedadesPersonalizadas, "docProps/custom.xml");
    }
    auto raiz = p.Xml(*parte).document_element();
    long pid = 1;
    for (auto pr : raiz.children()) {
        if (Local(pr) != "property") continue;
        // Property ids must be unique, so the highest one is tracked for the new property.
        // Starting from 1 makes the first id 2, the lowest the format allows for a custom
        // property.
        pid = std::max(pid, static_cast<long>(pr.attribute("pid").as_int()));
        if (std::string_view(pr.attribute("name").as_string()) == "_MarkAsFinal") {
            if (!v) {
                raiz.remove_child(pr);
            } else {
                while (pr.first_child()) pr.remove_child(pr.first_child());
                pr.append_child((Prefijo(raiz, kNsVt, "vt") + "bool").c_str()).text().set("true");
            }
            MarcarObjetosCambiados(*this);
            return;
        }
    }
    if (!v) return;
    auto pr = raiz.append_child((Prefijo(raiz, kNsCustom, "op").empty() ? std::string("property") : Prefijo(raiz, kNsCustom, "op") + "property").c_str());
    pr.append_attribute("fmtid") = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
    pr.append_attribute("pid") = pid + 1;
    pr.append_attribute("name") = "_MarkAsFinal";
    pr.append_child((Prefijo(raiz, kNsVt, "vt") + "bool").c_str()).text().set("true");
    MarcarObjetosCambiados(*this);
}

bool Workbook::MultiUserEditing() const {
    auto& p = const_cast<Workbook*>(this)->Paquete();
    return ParteRelacionada(p, parteLibro_, "revisionHeaders").has_value();
}

long Workbook::AutoUpdateFrequency() const {
    if (!MultiUserEditing()) return 0;
    auto vistas = const_cast<Workbook*>(this)->XmlLibro().child("customWorkbookViews");
    pugi::xml_node elegida;
    for (auto v : vistas.children("customWorkbookView")) {
        std::string n = v.attribute("name").as_string();
        // Personal views are named after the user, so a name that begins with the user name is
        // preferred. The next line takes the first view as a fallback until a match appears. Of
        // several matches the last one wins.
        if (n.rfind(app_->UserName, 0) == 0) elegida = v;
        if (!elegida) elegida = v;
    }
    // An interval left in the file does not count unless automatic updating is on, so 0 is
    // returned for "off" as well as for "no view".
    if (!elegida || !elegida.attribute("autoUpdate").as_bool()) return 0;
    return elegida.attribute("mergeInterval").as_int();
}

// Sets the interval in the user's own view, creating one if needed. It is refused for a workbook
// that is not shared, and the value must be 0, which switches updating off, or 5 to 1440 minutes.
// Both tests come before any change to the XML.
void Workbook::AutoUpdateFrequency(long minutos) {
    if (!MultiUserEditing()) Falla(err::DefinidoPorAplicacion, "El libro no es compartido.");
    if (minutos != 0 && (minutos < 5 || minutos > 1440)) Falla(err::DefinidoPorAplicacion, "El intervalo debe estar entre 5 y 1440 minutos.");
    auto raiz = XmlLibro();
    static const std::vector<std::string_view> orden = {"fileVersion", "fileSharing", "workbookPr", "workbookProtection",
                                                        "bookViews", "sheets", "functionGroups", "externalReferences",
                                                        "definedNames", "calcPr", "oleSize", "customWorkbookViews"};
    auto vistas = HijoEnOrden(raiz, "customWorkbookViews", orden);
    pugi::xml_node v;
    for (auto x : vistas.children("customWorkbookView")) {
        if (std::string(x.attribute("name").as_string()).rfind(app_->UserName, 0) == 0) v = x;
    }
    if (!v) {
        v = vistas.append_child("customWorkbookView");
        v.append_attribute("name") = (app_->UserName + " - Vista personal").c_str();
        v.append_attribute("guid") = "{6F0C5E2A-1D3B-4C5E-9A7B-2C4D6E8F0A1B}";
        v.append_attribute("mergeInterval") = 0;
        v.append_attribute("personalView") = "1";
        v.append_attribute("windowWidth") = 1280;
        v.append_attribute("windowHeight") = 800;
        v.append_attribute("activeSheetId") = 1;
    }
    if (minutos == 0) {
        v.remove_attribute("autoUpdate");
        PonerAtributo(v, "mergeInterval", "0");
    } else {
        PonerAtributo(v, "autoUpdate", "1");
        PonerAtributo(v, "mergeInterval", std::to_string(minutos));
    }
    MarcarObjetosCambiados(*this);
}

// ---------------------------------------------------------------- window panes
namespace {
// The positions of an unfrozen split are measured from the window's edge and so include the header
// bands. These sizes are added when Dividir writes a position and taken off when one is read; the
// two uses must stay equal or rows and columns would shift on a round trip.
constexpr double kAltoEncabezado = 15.0;   // column-letter band, points
constexpr double kAnchoEncabezado = 26.25; // row-number band, points

pugi::xml_node Vista(Worksheet& h) { return h.Xml().document_element().child("sheetViews").child("sheetView"); }

// Unlike Vista, which may return an empty node, this creates the view when the sheet has none.
// Writers use it and readers use Vista, so that reading does not alter the document.
pugi::xml_node VistaCreada(Worksheet& h) {
    auto raiz = h.Xml().document_element();
    auto vs = HijoEnOrden(raiz, "sheetViews", OrdenHoja());
    auto v = vs.child("sheetView");
    if (!v) {
        v = vs.append_child("sheetView");
        v.append_attribute("workbookViewId") = 0;
    }
    return v;
}

// The format omits topLeftCell when the view starts at A1, so a missing or unreadable value gives
// row 1, column 1.
std::pair<long, long> Esquina(pugi::xml_node n) {
    auto r = ParsearRango(n.attribute("topLeftCell").as_string());
    return r ? std::make_pair(r->fila1, r->col1) : std::make_pair(1L, 1L);
}

bool Congelada(pugi::xml_node pane) {
    std::string_view s = pane.attribute("state").as_string("split");
    return s == "frozen" || s == "frozenSplit";
}

// Number of rows above the split, or 0 without one. Frozen panes store the count itself. A plain
// split stores a distance in twentieths of a point, which is turned into rows by adding up heights
// from the first visible row.
long FilasDivididas(Worksheet& h) {
    auto v = Vista(h);
    auto p = v.child("pane");
    double y = p.attribute("ySplit").as_double();
    if (!p || y <= 0) return 0;
    if (Congelada(p)) return static_cast<long>(y);
    double pts = y / 20.0 - kAltoEncabezado;
    long fila = Esquina(v).first, n = 0;
    double acum = 0;
    while (fila + n <= kMaxFilas) {
        double alto = h.AltoDeFila(fila + n);
        // A row counts when at least half of it lies above the split, so small rounding in the
        // file does not change the result. With ySplit 1200 and rows of 15 points: 1200 / 20 - 15
        // = 45 points, which holds 3 rows; the fourth would need 52.5.
        if (acum + alto / 2 > pts) break;
        acum += alto;
        ++n;
    }
    return n;
}

long ColumnasDivididas(Worksheet& h) {
    auto v = Vista(h);
    auto p = v.child("pane");
    double x = p.attribute("xSplit").as_double();
    if (!p || x <= 0) return 0;
    if (Congelada(p)) return static_cast<long>(x);
    double pts = x / 20.0 - kAnchoEncabezado;
    long col = Esquina(v).second, n = 0;
    double acum = 0;
    while (col + n <= kMaxColumnas) {
        double ancho = h.AnchoDeColumna(col + n);
        if (acum + ancho / 2 > pts) break;
        acum += ancho;
        ++n;
    }
    return n;
}

// The one place that writes panes. Values not given keep what the sheet has now, so SplitRow can
// change the rows without touching columns or freezing. Everything that depends on the old pane is
// read first, then the pane is removed and a new one built. Zero or less on both axes leaves the
// view without a pane.
void Dividir(Worksheet& h, std::optional<long> filas, std::optional<long> columnas, std::optional<bool> congelar) {
    auto v = VistaCreada(h);
    long f = filas.value_or(FilasDivididas(h));
    long c = columnas.value_or(ColumnasDivididas(h));
    auto viejo = v.child("pane");
    bool cong = congelar.value_or(viejo && Congelada(viejo));
    auto [f0, c0] = Esquina(v);
    // Where the lower right area is scrolled to. The old position is kept if there was a pane;
    // otherwise it starts right after the split.
    std::pair<long, long> abajo = viejo ? Esquina(viejo) : std::make_pair(f0 + f, c0 + c);
    if (viejo) v.remove_child(viejo);
    for (auto s = v.child("selection"); s;) {
        auto sig = s.next_sibling("selection");
        // A selection tied to a pane could name one that no longer exists after the change, so
        // those are dropped. A selection without that mark stays.
        if (s.attribute("pane")) v.remove_child(s);
        s = sig;
    }
    if (f <= 0 && c <= 0) {
        MarcarObjetosCambiados(h.Parent());
        return;
    }
    // The pane goes first because the format wants it before the selections in a sheetView.
    auto p = v.prepend_child("pane");
    if (c > 0) {
        // Frozen panes store a count of columns, plain splits a distance in twentieths of a point
        // including the header band. Two columns of 48 points give 2 when frozen and (96 + 26.25)
        // * 20 = 2445 otherwise.
        double x = cong ? static_cast<double>(c) : (h.LeftDeColumna(c0 + c) - h.LeftDeColumna(c0) + kAnchoEncabezado) * 20;
        p.append_attribute("xSplit") = Num(std::round(x)).c_str();
    }
    if (f > 0) {
        double y = cong ? static_cast<double>(f) : (h.TopDeFila(f0 + f) - h.TopDeFila(f0) + kAltoEncabezado) * 20;
        p.append_attribute("ySplit") = Num(std::round(y)).c_str();
    }
    // A frozen lower area starts right after the frozen rows. In a plain split the earlier scroll
    // position is kept unless it falls inside the upper part. Freezing 2 rows and 1 column with
    // the view starting at A3 gives topLeftCell B5. An axis that is not split takes the view's own
    // corner.
    long fa = abajo.first < f0 + f || cong ? f0 + f : abajo.first;
    long ca = abajo.second < c0 + c || cong ? c0 + c : abajo.second;
    if (f <= 0) fa = f0;
    if (c <= 0) ca = c0;
    p.append_attribute("topLeftCell") = Direccion(Rect{fa, ca, fa, ca}, false, false).c_str();
    // The active pane must be one that exists: bottomRight when both axes are split, bottomLeft
    // for rows alone, topRight for columns alone.
    const char* activo = f > 0 && c > 0 ? "bottomRight" : f > 0 ? "bottomLeft" : "topRight";
    p.append_attribute("activePane") = activo;
    if (cong) p.append_attribute("state") = "frozen";
    MarcarObjetosCambiados(h.Parent());
}
}  // namespace

// Frozen panes are a split window too, as the application reports them.
bool Window::Split() const {
    auto p = Vista(app_->ActiveSheet()).child("pane");
    return p && (p.attribute("xSplit").as_double() > 0 || p.attribute("ySplit").as_double() > 0);
}

void Window::Split(bool v) {
    auto& h = app_->ActiveSheet();
    if (!v) {
        Dividir(h, 0L, 0L, false);
        return;
    }
    // A window that is already split, frozen or not, is left as it is.
    if (Split()) return;
    auto [f, c] = h.CeldaActiva();
    Dividir(h, f - 1, c - 1, false);
}

long Window::SplitRow() const { return FilasDivididas(app_->ActiveSheet()); }
// The missing freeze argument makes Dividir keep the present state, so changing the count on
// frozen panes leaves them frozen. SplitColumn works the same way.
void Window::SplitRow(long filas) { Dividir(app_->ActiveSheet(), filas, std::nullopt, std::nullopt); }
long Window::SplitColumn() const { return ColumnasDivididas(app_->ActiveSheet()); }
void Window::SplitColumn(long columnas) { Dividir(app_->ActiveSheet(), std::nullopt, columnas, std::nullopt); }

bool Window::FreezePanes() const {
    auto p = Vista(app_->ActiveSheet()).child("pane");
    return p && Congelada(p);
}

// Switching off touches frozen panes and leaves a plain split alone. Switching on freezes an
// existing split where it stands; without one it splits at the active cell.
void Window::FreezePanes(bool v) {
    auto& h = app_->ActiveSheet();
    if (!v) {
        if (FreezePanes()) Dividir(h, 0L, 0L, false);
        return;
    }
    if (Split() && !FreezePanes()) {
        Dividir(h, FilasDivididas(h), ColumnasDivididas(h), true);
        return;
    }
    if (FreezePanes()) return;
    auto [f, c] = h.CeldaActiva();
    auto [f0, c0] = Esquina(Vista(h));
    // The counts start from the first visible row and column, not from A1: with the view at row 3
    // and the active cell in row 5, rows 3 and 4 are frozen. max gives 0 when the active cell lies
    // above or left of the visible corner.
    Dividir(h, std::max(0L, f - f0), std::max(0L, c - c0), true);
}

// Each split axis doubles the number of panes, so the result is 1, 2 or 4. Panes uses it as the
// upper bound for its index.
long Window::PanesCount() const {
    auto& h = app_->ActiveSheet();
    long f = FilasDivididas(h), c = ColumnasDivididas(h);
    return (f > 0 ? 2 : 1) * (c > 0 ? 2 : 1);
}

Pane Window::Panes(long n) const {
    if (n < 1 || n > PanesCount()) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return Pane(app_->ActiveSheet(), n);
}

long Window::ScrollRow() const { return Pane(app_->ActiveSheet(), 1).ScrollRow(); }
long Window::ScrollColumn() const { return Pane(app_->ActiveSheet(), 1).ScrollColumn(); }

long Pane::ScrollRow() const {
    auto v = Vista(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    // Panes are numbered from left to right and then down. With four, 3 and 4 are the lower ones;
    // with rows split alone, 2 is. ScrollColumn finds the right-hand ones in the same way: 2 and 4
    // of four, or 2 of two.
    bool inferior = filas && (cols ? indice_ >= 3 : indice_ == 2);
    // Two corners describe all the panes: the view's topLeftCell serves the upper and left areas,
    // the pane's serves the lower and right ones. Panes side by side therefore always report the
    // same row.
    return inferior ? Esquina(v.child("pane")).first : Esquina(v).first;
}

long Pane::ScrollColumn() const {
    auto v = Vista(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    bool derecho = cols && (filas ? (indice_ == 2 || indice_ == 4) : indice_ == 2);
    return derecho ? Esquina(v.child("pane")).second : Esquina(v).second;
}

void Pane::ScrollRow(long fila) {
    auto v = VistaCreada(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    bool inferior = filas && (cols ? indice_ >= 3 : indice_ == 2);
    auto n = inferior ? v.child("pane") : v;
    // One attribute holds both row and column, so the present column is read and written back with
    // the new row. Since panes side by side share that corner, they scroll together.
    auto [f, c] = Esquina(n);
    (void)f;
    PonerAtributo(n, "topLeftCell", Direccion(Rect{fila, c, fila, c}, false, false));
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
