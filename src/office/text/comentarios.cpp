/*
 * Builds lists of comments and custom XML elements from the marks of the main story, and counts
 * tracked changes. A comment's content lives in the comments part, while its place and scope come
 * from marks in the text, so the constructor joins the two by id. The lists are snapshots:
 * positions are taken once, when the collection is built, and do not follow later edits.
 */
#include "office/text/comentarios.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "runtime/cadenas.hpp"

#include "office/text/falla.hpp"
#include "office/text/seleccion.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::Local;

namespace {
[[noreturn]] void NoExiste() { Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe."); }
}  // namespace

std::string Comment::Text() const {
    Historia h(comentario_, doc_->Resolver(), doc_->MostrarTodo());
    auto t = h.Texto();
    // The text is a story of its own and ends in a paragraph mark (13); just one is removed, so
    // marks between paragraphs stay.
    if (!t.empty() && t.back() == 13) t.pop_back();
    return DesdeUtf32(t);
}

std::string Comment::Author() const { return AtributoL(comentario_, "author"); }
std::string Comment::Initial() const { return AtributoL(comentario_, "initials"); }

Comments::Comments(Document& doc) {
    auto parte = xml::ParteRelacionada(doc.Paquete(), doc.ParteDocumento(), "comments");
    if (!parte) return;
    auto raiz = doc.Paquete().Xml(*parte).document_element();
    const auto& marcas = doc.Principal().Marcas();
    std::unordered_map<std::string, pugi::xml_node> porId;  // the last comment of a repeated id wins
    for (auto c : xml::HijosL(raiz, "comment")) porId[AtributoL(c, "id")] = c;
    // Each id's range marks give its scope (the last start and end of that id).
    std::unordered_map<std::string, std::pair<std::optional<long>, std::optional<long>>> alcances;
    for (const auto& e : marcas) {
        if (xml::EsLocal(e.nodo, "commentRangeStart")) alcances[AtributoL(e.nodo, "id")].first = e.inicio;
        else if (xml::EsLocal(e.nodo, "commentRangeEnd")) alcances[AtributoL(e.nodo, "id")].second = e.inicio;
    }
    // Each comment's reference mark orders it.
    for (const auto& m : marcas) {
        if (!xml::EsLocal(m.nodo, "commentReference")) continue;
        auto id = AtributoL(m.nodo, "id");
        auto c = porId.find(id);
        // A reference to an id with no comment is skipped, and a comment that has no reference
        // mark does not enter the list.
        if (c == porId.end()) continue;
        pugi::xml_node comentario = c->second;
        // Without range marks the scope is empty and sits at the reference mark. If only one end
        // is marked, the reference mark supplies the other.
        long inicio = m.inicio, fin = m.inicio;
        if (auto a = alcances.find(id); a != alcances.end()) {
            inicio = a->second.first.value_or(inicio);
            fin = a->second.second.value_or(fin);
        }
        // The maximum keeps the end from falling before the start when the marks come in the wrong
        // order.
        comentarios_.emplace_back(doc, comentario, inicio, std::max(inicio, fin));
    }
}

Comments::Comments(const Range& r) : Comments(r.Parent()) {
    // Comment positions count in the main story, so they cannot be compared with those of a range
    // in another story.
    if (r.StoryXml()) {
        comentarios_.clear();
        return;
    }
    const long s = r.Start(), e = r.End();
    std::erase_if(comentarios_, [&](const Comment& c) {
        const long a = c.Scope().Start(), b = c.Scope().End();
        // An empty scope is kept when it touches the range, both ends included: for a range 5 to
        // 10, places 5 and 10 both stay.
        if (a == b) return a < s || a > e;
        // For an insertion point the scope is half open: scope 5 to 10 holds point 5 but not point
        // 10.
        if (s == e) return s < a || s >= b;
        // Two real stretches must share at least one character: scope 5 to 10 does not meet range
        // 10 to 12.
        return a >= e || b <= s;
    });
}

Comments Selection::Comments() const { return texto::Comments(Range()); }

Comment Comments::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return comentarios_[static_cast<std::size_t>(i - 1)];
}

long ContarRevisiones(pugi::xml_node cuerpo) {
    static const std::string_view kRevisiones[] = {"ins", "del", "moveFrom", "moveTo", "rPrChange", "pPrChange",
                                                   "sectPrChange", "tblPrChange", "trPrChange", "tcPrChange",
                                                   "numberingChange", "cellIns", "cellDel"};
    long n = 0;
    struct Contador : pugi::xml_tree_walker {
        long* n;
        bool for_each(pugi::xml_node& nodo) override {
            // Returning true keeps the walk going into children, so nested changes count
            // separately: an insertion holding a run with changed formatting gives 2.
            if (nodo.type() != pugi::node_element) return true;
            auto l = Local(nodo);
            for (auto r : kRevisiones) {
                if (l == r) {
                    ++*n;
                    break;
                }
            }
            return true;
        }
    } contador;
    contador.n = &n;
    cuerpo.traverse(contador);
    return n;
}

// The name is in the element attribute, because the node itself is called customXml whatever it
// represents.
std::string XMLNode::BaseName() const { return AtributoL(nodo_, "element"); }

XMLNodes::XMLNodes(Document& doc) {
    for (const auto& m : doc.Principal().Marcas()) {
        if (Local(m.nodo) == "customXml") nodos_.emplace_back(doc, m.nodo, m.inicio, m.fin);
    }
}

XMLNode XMLNodes::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return nodos_[static_cast<std::size_t>(i - 1)];
}

}  // namespace tervoxa::texto
