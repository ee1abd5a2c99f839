/*
 * Reads, adds, edits and deletes cell notes, each of which is stored twice: text and author in the
 * sheet's comments part, box and visibility in its VML drawing. The two halves are matched only by
 * row and column, so code that adds or removes a note has to handle both. A Comment works from its
 * sheet and cell and looks its nodes up again on each call, through the per-sheet index that
 * NotasDe builds. That index is reused until the object generation changes, which is why edits
 * finish with MarcarObjetosCambiados.
 */
#include "office/sheet/comentarios.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/error.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::string_view kCtComentarios = "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml";
constexpr std::string_view kCtVml = "application/vnd.openxmlformats-officedocument.vmlDrawing";

// Gives the first row and column of a reference, counted from 1, so "B3" becomes {3, 2}. Text that
// does not parse becomes {0, 0}, which is no real cell.
std::pair<long, long> CeldaDe(std::string_view ref) {
    auto r = ParsearRango(ref);
    if (!r) return {0, 0};
    return {r->fila1, r->col1};
}

}  // namespace

namespace {
std::optional<std::string> ParteComentarios(Worksheet& h) {
    if (h.EsHojaDeGrafico()) return std::nullopt;
    return ParteRelacionada(h.Parent().Paquete(), h.Parte(), "comments");
}

// The drawing is found through the sheet's legacyDrawing element rather than by relationship type,
// since a sheet can also own a VML drawing for its header and footer pictures.
std::optional<std::string> ParteVml(Worksheet& h) {
    if (h.EsHojaDeGrafico()) return std::nullopt;
    auto raiz = h.Xml().document_element();
    if (auto ld = raiz.child("legacyDrawing")) {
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

// Searches the drawing itself, not the index of NotasDe, so it still works after the comment node
// has gone. VML counts rows and columns from 0, hence the subtraction; a missing Row or Column
// reads as -1 and cannot match a cell counted from 1.
pugi::xml_node NotaVml(Worksheet& h, long fila, long col) {
    auto raiz = RaizVml(h);
    if (!raiz) return {};
    for (auto s : HijosL(raiz, "shape")) {
        auto cd = HijoL(s, "ClientData");
        if (AtributoL(cd, "ObjectType") != "Note") continue;
        if (HijoL(cd, "Row").text().as_int(-1) == fila - 1 && HijoL(cd, "Column").text().as_int(-1) == col - 1) return s;
    }
    return {};
}

// Packs the row into the high 32 bits and the column into the low 32: row 3, column 2 gives 3 ×
// 2^32 + 2 = 12884901890. Going through uint32_t stops a negative column from spreading its sign
// bits over the row.
std::uint64_t ClaveDeCelda(long fila, long col) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(fila)) << 32) | static_cast<std::uint32_t>(col);
}

pugi::xml_node NodoComentario(Worksheet& h, long fila, long col) {
    const auto& n = NotasDe(h);
    auto it = n.porCelda.find(ClaveDeCelda(fila, col));
    return it == n.porCelda.end() ? pugi::xml_node() : n.lista[it->second].nodo;
}

// Joins the plain text, if there is one, with the text of each formatted run in document order.
// The formatting of the runs is dropped.
std::string TextoRico(pugi::xml_node text) {
    std::string t;
    if (auto tt = text.child("t")) t += tt.text().get();
    for (auto r : text.children("r")) t += r.child("t").text().get();
    return t;
}
}  // namespace

// Returns the sheet's own cached index by reference; a later rebuild clears and refills the same
// object. The nodes in it belong to the live XML document, so they must not be used after the
// comments have changed.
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
            // The map stores a position in the list, so the size is taken before the push. If two
            // comments name the same cell, the first is the one found by cell, while both stay in
            // the list and are counted.
            n.porCelda.try_emplace(ClaveDeCelda(f, col), n.lista.size());
            n.lista.push_back({f, col, c});
        }
    }
    n.generacion = generacion;
    return n;
}

std::string Comment::Text() const {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    return TextoRico(c.child("text"));
}

// Replaces the whole content with one plain text element, so any formatted runs are lost. The box
// in the drawing is left as it is.
void Comment::Text(std::string_view v) {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    auto text = c.child("text");
    while (text.first_child()) text.remove_child(text.first_child());
    auto t = text.append_child("t");
    // Without this attribute, leading and trailing spaces could be dropped by a program that reads
    // the file.
    t.append_attribute("xml:space") = "preserve";
    t.text().set(std::string(v).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

// The authorId is a position, counted from 0, in the author list of the same part: 1 means the
// second author. A missing attribute reads as 0, and a position past the end gives an empty
// string.
std::string Comment::Author() const {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) Falla(err::ObjetoNoEstablecido, "La celda no tiene comentario.");
    long id = c.attribute("authorId").as_int();
    long i = 0;
    for (auto a : c.parent().parent().child("authors").children("author")) {
        if (i++ == id) return a.text().get();
    }
    return "";
}

// Only the Visible element decides; the visibility in the shape's style is not consulted. A note
// with no shape, or with an unreadable drawing, counts as hidden.
bool Comment::Visible() const {
    auto s = NotaVml(*hoja_, fila_, col_);
    if (!s) return false;
    if (HijoL(HijoL(s, "ClientData"), "Visible")) return true;
    return false;
}

// Visibility is recorded both as an element and in the style text, and the two are changed
// together so that they agree. With no shape to change, the call does nothing.
void Comment::Visible(bool v) {
    auto s = NotaVml(*hoja_, fila_, col_);
    if (!s) return;
    auto cd = HijoL(s, "ClientData");
    auto vis = HijoL(cd, "Visible");
    // The new element takes the prefix of its parent so that it falls in the same namespace.
    if (v && !vis) cd.append_child((PrefijoDe(cd) + "Visible").c_str());
    if (!v && vis) cd.remove_child(vis);
    std::string estilo = s.attribute("style").as_string();
    auto p = estilo.find("visibility:");
    if (p != std::string::npos) {
        auto fin = estilo.find(';', p);
        // Only the one declaration is replaced, up to its semicolon or the end of the text:
        // showing "visibility:hidden;z-index:1" gives "visibility:visible;z-index:1".
        estilo.replace(p, (fin == std::string::npos ? estilo.size() : fin) - p, v ? "visibility:visible" : "visibility:hidden");
    } else {
        estilo += std::string(estilo.empty() ? "" : ";") + (v ? "visibility:visible" : "visibility:hidden");
    }
    PonerAtributo(s, "style", estilo);
    MarcarObjetosCambiados(hoja_->Parent());
}

// The author entry stays even if no comment uses it any more, because removing it would shift the
// positions that other comments hold in authorId.
void Comment::Delete() {
    auto c = NodoComentario(*hoja_, fila_, col_);
    if (!c) return;
    c.parent().remove_child(c);
    if (auto s = NotaVml(*hoja_, fila_, col_)) s.parent().remove_child(s);
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::Range Comment::Parent() const { return hoja_->Cells(fila_, col_); }

long Comments::Count() const { return static_cast<long>(NotasDe(*hoja_).lista.size()); }

// Positions run from 1 in document order. The result is tied to the cell, not to the position, so
// deleting an earlier comment does not make it point to another one.
Comment Comments::Item(long i) const {
    const auto& n = NotasDe(*hoja_);
    if (i < 1 || i > static_cast<long>(n.lista.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    const auto& nota = n.lista[static_cast<std::size_t>(i - 1)];
    return Comment(*hoja_, nota.fila, nota.columna);
}

hoja::Comments Worksheet::Comments() { return hoja::Comments(*this); }

// Looks only at the first cell of the range; a comment elsewhere in it is not reported.
std::optional<Comment> Range::Comment() const {
    if (!NodoComentario(*hoja_, rect_.fila1, rect_.col1)) return std::nullopt;
    return hoja::Comment(*hoja_, rect_.fila1, rect_.col1);
}

// Adds the note to the first cell of the range, creating the comments part and the drawing if the
// sheet lacks them. A cell that already has a comment is refused.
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
    // The schema wants the authors ahead of the comment list, so a missing element goes in at the
    // front.
    if (!autores) autores = raiz.prepend_child("authors");
    long id = 0, n = 0;
    bool hallado = false;
    for (auto a : autores.children("author")) {
        if (std::string_view(a.text().get()) == libro.Parent().UserName) {
            id = n;
            hallado = true;
        }
        ++n;
    }
    if (!hallado) {
        autores.append_child("author").text().set(libro.Parent().UserName.c_str());
        // The loop has counted every author, so n is the position of the one just appended.
        id = n;
    }
    auto lista = raiz.child("commentList");
    if (!lista) lista = raiz.append_child("commentList");
    // Comments stay in row, then column order.
    pugi::xml_node antes;
    for (auto c : lista.children("comment")) {
        auto [f, k] = CeldaDe(c.attribute("ref").as_string());
        // Stops at the first comment that belongs after the new one: with A1, C3 and A5 present,
        // B3 goes in before C3. If none is found, the new one is appended.
        if (f > fila || (f == fila && k > col)) {
            antes = c;
            break;
        }
    }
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
        auto st = rv.append_child("v:shapetype");
        st.append_attribute("id") = "_x0000_t202";
        st.append_attribute("coordsize") = "21600,21600";
        st.append_attribute("o:spt") = "202";
        st.append_attribute("path") = "m,l,21600r21600,l21600,xe";
        st.append_child("v:stroke").append_attribute("joinstyle") = "miter";
        auto pa = st.append_child("v:path");
        pa.append_attribute("gradientshapeok") = "t";
        pa.append_attribute("o:connecttype") = "rect";
        // The relationship comes first because its id is what legacyDrawing must carry; ParteVml
        // later follows that id back to the drawing.
        std::string rid = Relacionar(p, h.Parte(), std::string(kRel) + "vmlDrawing", *vml);
        std::string pr = Prefijo(raizHoja, kNsR, "r");
        HijoEnOrden(raizHoja, "legacyDrawing", OrdenHoja()).append_attribute((pr + "id").c_str()) = rid.c_str();
    } else {
        rv = RaizVml(h);
        if (!rv) Falla(err::DefinidoPorAplicacion, "No se puede leer el dibujo de los comentarios de la hoja.");
    }
    // Shape ids must be unique within the drawing, so the new one is one above the highest number
    // found after "_s". An empty drawing gives _x0000_s1025; one that holds _x0000_s1030 gives
    // _x0000_s1031.
    long maxId = 1024;
    for (auto s : HijosL(rv, "shape")) {
        std::string sid = s.attribute("id").as_string();
        auto pos = sid.find("_s");
        if (pos != std::string::npos) maxId = std::max(maxId, std::atol(sid.c_str() + pos + 2));
    }
    auto s = rv.append_child("v:shape");
    s.append_attribute("id") = ("_x0000_s" + std::to_string(maxId + 1)).c_str();
    s.append_attribute("type") = "#_x0000_t202";
    // The box starts just right of the cell and slightly above it, held at 0 for the top row. It
    // begins hidden, in line with the Visible element being left out below.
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
    // Four pairs of cell position and offset, for the left, top, right and bottom edges, with
    // positions counted from 0. For B3 the text is "2, 15, 1, 2, 4, 15, 5, 16"; in row 1 the top
    // is held at 0 instead of -1.
    std::string ancla = std::to_string(col) + ", 15, " + std::to_string(std::max(0L, fila - 2)) + ", 2, " +
                        std::to_string(col + 2) + ", 15, " + std::to_string(fila + 2) + ", 16";
    cd.append_child("x:Anchor").text().set(ancla.c_str());
    cd.append_child("x:AutoFill").text().set("False");
    // These two values are what NotaVml matches on, so they must stay counted from 0: B3 is stored
    // as row 2, column 1.
    cd.append_child("x:Row").text().set(fila - 1);
    cd.append_child("x:Column").text().set(col - 1);
    MarcarObjetosCambiados(libro);
    return hoja::Comment(h, fila, col);
}

void Range::ClearComments() const {
    auto p = ParteComentarios(*hoja_);
    if (!p) return;
    // The cells are collected first because Delete removes nodes from the very list being walked.
    std::vector<std::pair<long, long>> celdas;
    for (auto c : hoja_->Parent().Paquete().Xml(*p).document_element().child("commentList").children("comment")) {
        auto fc = CeldaDe(c.attribute("ref").as_string());
        if (rect_.Contiene(fc.first, fc.second)) celdas.push_back(fc);
    }
    for (auto [f, c] : celdas) hoja::Comment(*hoja_, f, c).Delete();
}

}  // namespace tervoxa::hoja
