/*
 * Reads and edits pugixml nodes by local name, so whatever prefix a writer chose is accepted. The
 * searches test names with EsLocal and give a null node when nothing fits, which pugixml allows
 * callers to chain without a check. Creation works with full names instead: the caller supplies
 * the prefix, HijoEnOrden inserts only when its search misses, and Prefijo may add a namespace
 * declaration to the element it is given.
 */
#include "office/xml/elementos.hpp"

#include <cstdlib>
#include <optional>

namespace tervoxa::xml {

// The result points into `nombre`, so it is valid only as long as that name is.
std::string_view Local(const char* nombre) {
    // One pass up to the first colon, then on to the end: names are short,
    // and measuring them and then searching them costs two calls.
    const char* c = nombre;
    while (*c && *c != ':') ++c;
    if (!*c) return {nombre, static_cast<std::size_t>(c - nombre)};
    const char* local = ++c;
    while (*c) ++c;
    return {local, static_cast<std::size_t>(c - local)};
}

std::string PrefijoDe(pugi::xml_node n) {
    std::string_view s = n.name();
    auto p = s.find(':');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

pugi::xml_node HijoL(pugi::xml_node padre, std::string_view local) {
    // The name first: text and comment nodes have an empty one, so the
    // node's type is asked only of the rare child whose name matches.
    for (auto h = padre.first_child(); h; h = h.next_sibling()) {
        if (EsLocal(h.name(), local) && h.type() == pugi::node_element) return h;
    }
    return {};
}

std::vector<pugi::xml_node> HijosL(pugi::xml_node padre, std::string_view local) {
    std::vector<pugi::xml_node> v;
    for (auto h = padre.first_child(); h; h = h.next_sibling()) {
        if (EsLocal(h.name(), local) && h.type() == pugi::node_element) v.push_back(h);
    }
    return v;
}

pugi::xml_node BuscarL(pugi::xml_node n, std::string_view local) {
    // Depth first, in document order, without recursion (files may nest deeply).
    auto h = n.first_child();
    while (h && h != n) {
        if (h.type() == pugi::node_element && EsLocal(h.name(), local)) return h;
        if (h.first_child()) {
            h = h.first_child();
            continue;
        }
        while (h != n && !h.next_sibling()) h = h.parent();
        // Climbing back to n means its subtree is exhausted; going on would wander into the
        // siblings of n.
        if (h == n) break;
        h = h.next_sibling();
    }
    return {};
}

std::string AtributoL(pugi::xml_node n, std::string_view local) {
    for (auto a = n.first_attribute(); a; a = a.next_attribute()) {
        if (EsLocal(a.name(), local)) return a.value();
    }
    return {};
}

pugi::xml_node HijoEnOrden(pugi::xml_node padre, std::string_view local, const std::vector<std::string_view>& orden,
                           std::string_view prefijo) {
    if (auto n = HijoL(padre, local)) return n;
    return NuevoHijoEnOrden(padre, local, orden, prefijo);
}

pugi::xml_node NuevoHijoEnOrden(pugi::xml_node padre, std::string_view local,
                                const std::vector<std::string_view>& orden, std::string_view prefijo) {
    // A name the list lacks keeps pos past the end, so the search below finds no later sibling and
    // the element is appended.
    std::size_t pos = orden.size();
    for (std::size_t i = 0; i < orden.size(); ++i) {
        if (orden[i] == local) pos = i;
    }
    std::string nombre = std::string(prefijo) + std::string(local);
    // Before the first existing child that comes later in the order.
    for (auto h = padre.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element) continue;
        auto l = Local(h.name());
        for (std::size_t i = pos + 1; i < orden.size(); ++i) {
            // With the order a, b, c and the children a and c, a new b has pos 1, meets c at 2 and
            // goes before it. Siblings of the same name do not count as later, so a repeated
            // element lands after them.
            if (orden[i] == l) return padre.insert_child_before(nombre.c_str(), h);
        }
    }
    return padre.append_child(nombre.c_str());
}

pugi::xml_attribute AtributoCreado(pugi::xml_node n, const char* nombre) {
    auto a = n.attribute(nombre);
    return a ? a : n.append_attribute(nombre);
}

void PonerAtributo(pugi::xml_node n, const char* nombre, std::string_view valor) {
    // The copy supplies the closing NUL that set_value needs and a string_view does not promise.
    AtributoCreado(n, nombre).set_value(std::string(valor).c_str());
}

void PonerAtributo(pugi::xml_node n, const char* nombre, long long valor) {
    AtributoCreado(n, nombre).set_value(valor);
}

namespace {
// The prefix `elemento` itself declares for `ns`.
std::optional<std::string> Declarado(pugi::xml_node elemento, std::string_view ns) {
    for (auto a = elemento.first_attribute(); a; a = a.next_attribute()) {
        if (ns != a.value()) continue;
        std::string_view n = a.name();
        // An empty string means the default namespace and must stay distinct from nullopt, which
        // means no declaration.
        if (n == "xmlns") return "";
        if (n.substr(0, 6) == "xmlns:") return std::string(n.substr(6)) + ":";
    }
    return std::nullopt;
}
}  // namespace

std::string Prefijo(pugi::xml_node raiz, std::string_view ns, std::string_view preferido) {
    if (auto p = Declarado(raiz, ns)) return *p;
    std::string nombre(preferido);
    // The preferred prefix is taken by another namespace: make one up.
    for (int i = 1; raiz.attribute(("xmlns:" + nombre).c_str()); ++i)
        nombre = std::string(preferido) + std::to_string(i);
    // Declared on raiz so that the prefix holds for its descendants too. With "c" bound to
    // something else, the loop above tries c1, then c2.
    raiz.append_attribute(("xmlns:" + nombre).c_str()) = std::string(ns).c_str();
    return nombre + ":";
}

std::string PrefijoDeclarado(pugi::xml_node n, std::string_view ns, std::string_view siNoHay) {
    auto raiz = n.root().first_child();
    while (raiz && raiz.type() != pugi::node_element) raiz = raiz.next_sibling();
    // A document without elements leaves raiz null; it has no attributes to scan, so siNoHay is
    // returned.
    return Declarado(raiz, ns).value_or(std::string(siNoHay));
}

double Numero(std::string_view texto) {
    std::string_view t = texto;
    const bool negativo = !t.empty() && t.front() == '-';
    if (negativo) t.remove_prefix(1);
    const auto general = [texto] { return std::strtod(std::string(texto).c_str(), nullptr); };
    // Fifteen digits stay below 2^53, so the loop below is exact in a double, and longer texts go
    // to strtod. A lone "-" also leaves here and gives 0.
    if (t.empty() || t.size() > 15) return general();
    double v = 0;
    for (char c : t) {
        // "1.5" or "1e3" stops here and is parsed afresh from the whole text, sign included.
        if (c < '0' || c > '9') return general();
        v = v * 10 + (c - '0');
    }
    return negativo ? -v : v;
}

}  // namespace tervoxa::xml
