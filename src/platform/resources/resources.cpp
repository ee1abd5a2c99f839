/*
 * Keeps one process-wide table of resources keyed by type, ignoring case, and by id. Registra
 * fills it from ready-made arrays; Busca answers from it and, on a miss, asks the registered
 * sources in order, adding what the first one makes as a new row. Later lookups and Lista then
 * find that row like any other.
 */
#include "platform/resources/resources.hpp"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

namespace tervoxa::recursos {
namespace {

std::vector<Recurso>& Tabla() {
    static std::vector<Recurso> tabla;
    return tabla;
}

bool MismoTipo(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

struct Fuentes {
    std::mutex m;
    std::vector<Fuente> lista;
    std::deque<std::string> hechos;  // stable: the table points into them
};
Fuentes& LasFuentes() {
    static Fuentes f;
    return f;
}

const Recurso* EnTabla(std::string_view tipo, int id) {
    for (const auto& r : Tabla())
        if (r.id == id && MismoTipo(r.tipo, tipo)) return &r;
    return nullptr;
}

}  // namespace

void RegistraFuente(Fuente fuente) {
    auto& f = LasFuentes();
    std::lock_guard<std::mutex> l(f.m);
    f.lista.push_back(std::move(fuente));
}

// Rows are copied, but not the type names and bytes they point to, so those must outlive the use
// of the table.
void Registra(const Recurso* tabla, std::size_t cantidad) {
    auto& t = Tabla();
    for (std::size_t i = 0; i < cantidad; ++i) {
        // A later registration of the same type and id replaces the earlier one.
        auto it = std::find_if(t.begin(), t.end(), [&](const Recurso& r) {
            return r.id == tabla[i].id && MismoTipo(r.tipo, tabla[i].tipo);
        });
        if (it != t.end()) *it = tabla[i];
        else t.push_back(tabla[i]);
    }
}

std::optional<std::span<const unsigned char>> Busca(std::string_view tipo, int id) {
    if (const Recurso* r = EnTabla(tipo, id)) return std::span<const unsigned char>(r->datos, r->tamano);
    auto& f = LasFuentes();
    std::lock_guard<std::mutex> l(f.m);
    // Looks again under the lock: another thread may have made the resource while this one waited,
    // and making it twice would leave two rows for one key.
    if (const Recurso* r = EnTabla(tipo, id)) return std::span<const unsigned char>(r->datos, r->tamano);
    for (const auto& fuente : f.lista) {
        // The mutex is held while the source runs and is not recursive, so a source must not call
        // RegistraFuente, or Busca for a resource still absent.
        auto bytes = fuente(tipo, id);
        if (!bytes) continue;
        const std::string& b = f.hechos.emplace_back(std::move(*bytes));
        // tipo is only a view of the caller's text, so the row needs its own copy.
        const std::string& t = f.hechos.emplace_back(tipo);
        Tabla().push_back({t.c_str(), id, reinterpret_cast<const unsigned char*>(b.data()), b.size()});
        return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(b.data()), b.size());
    }
    return std::nullopt;
}

std::vector<Recurso> Lista(std::string_view tipo) {
    std::vector<Recurso> out;
    for (const auto& r : Tabla())
        if (MismoTipo(r.tipo, tipo)) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const Recurso& a, const Recurso& b) { return a.id < b.id; });
    return out;
}

}  // namespace tervoxa::recursos
