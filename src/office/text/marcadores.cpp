/*
 * Builds the bookmark lists once from the main story's marks and answers lookups from them. The
 * constructor pairs starts with ends, merges repeated names, sorts, then copies the visible
 * entries to a second list. Count and access by position use that second list; lookup by name
 * searches the full one.
 */
#include "office/text/marcadores.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::Local;

// A name is one bookmark: a start whose name came already is the same
// bookmark written twice (the editor writes a bookmark that stands alone in
// an empty paragraph as two starts, one of them without its end); the one
// that has its end stands.
Bookmarks::Bookmarks(Document& doc) {
    const auto& marcas = doc.Principal().Marcas();
    std::vector<bool> conFin;
    for (const auto& m : marcas) {
        if (Local(m.nodo) != "bookmarkStart") continue;
        auto id = AtributoL(m.nodo, "id");
        long fin = m.inicio;
        bool cerrado = false;
        for (const auto& e : marcas) {
            // The first matching end at or after the start wins; without one the bookmark stays
            // empty at its start.
            if (Local(e.nodo) == "bookmarkEnd" && AtributoL(e.nodo, "id") == id && e.inicio >= m.inicio) {
                fin = e.inicio;
                cerrado = true;
                break;
            }
        }
        const std::string nombre = AtributoL(m.nodo, "name");
        auto igual = std::find_if(todos_.begin(), todos_.end(),
                                  [&](const Bookmark& b) { return UCase(b.Name()) == UCase(nombre); });
        // An open "A" at 5 followed by a closed "a" from 5 to 9 becomes "a", 5 to 9; a further
        // closed "A" is ignored.
        if (igual == todos_.end()) {
            todos_.emplace_back(doc, nombre, m.inicio, fin);
            conFin.push_back(cerrado);
        } else if (cerrado && !conFin[static_cast<std::size_t>(igual - todos_.begin())]) {
            *igual = Bookmark(doc, nombre, m.inicio, fin);
            conFin[static_cast<std::size_t>(igual - todos_.begin())] = true;
        }
    }
    // Sorted before the visible ones are copied, so both lists share the same caseless order.
    std::stable_sort(todos_.begin(), todos_.end(),
                     [](const Bookmark& a, const Bookmark& b) { return UCase(a.Name()) < UCase(b.Name()); });
    for (const auto& b : todos_) {
        // Searching back from position 0 tests only the first character: "_x" is hidden, "a_b" is
        // not.
        if (b.Name().rfind('_', 0) != 0) visibles_.push_back(b);
    }
}

long Bookmarks::Count() const { return static_cast<long>(visibles_.size()); }

Bookmark Bookmarks::Item(long i) const {
    if (i < 1 || i > Count()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return visibles_[static_cast<std::size_t>(i - 1)];
}

Bookmark Bookmarks::Item(std::string_view nombre) const {
    auto buscado = UCase(nombre);
    for (const auto& b : todos_) {
        if (UCase(b.Name()) == buscado) return b;
    }
    Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
}

bool Bookmarks::Exists(std::string_view nombre) const {
    auto buscado = UCase(nombre);
    return std::any_of(todos_.begin(), todos_.end(), [&](const Bookmark& b) { return UCase(b.Name()) == buscado; });
}

}  // namespace tervoxa::texto
