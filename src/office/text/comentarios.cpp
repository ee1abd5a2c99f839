#include "office/text/comentarios.hpp"

#include <algorithm>

#include "runtime/cadenas.hpp"

#include "office/text/falla.hpp"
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
    // Each comment's reference mark orders it; its range marks give its scope.
    for (const auto& m : marcas) {
        if (Local(m.nodo) != "commentReference") continue;
        auto id = AtributoL(m.nodo, "id");
        pugi::xml_node comentario;
        for (auto c : xml::HijosL(raiz, "comment")) {
            if (AtributoL(c, "id") == id) comentario = c;
        }
        if (!comentario) continue;
        long inicio = m.inicio, fin = m.inicio;
        for (const auto& e : marcas) {
            if (AtributoL(e.nodo, "id") != id) continue;
            if (Local(e.nodo) == "commentRangeStart") inicio = e.inicio;
            else if (Local(e.nodo) == "commentRangeEnd") fin = e.inicio;
        }
        comentarios_.emplace_back(doc, comentario, inicio, std::max(inicio, fin));
    }
}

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
