/*
 * Keeps window records in a map by handle and their stacking order in a separate vector of
 * handles. Adding and removing touch both, so each handle in the order has a record. Queries and
 * changes go through one lookup, which yields null for an unknown handle; they then answer empty
 * or do nothing. Handles count upward and are not reused after a removal.
 */
#include "platform/desktop/escritorio_falso.hpp"

#include <algorithm>

namespace tervoxa::escritorio {

Ventana EscritorioFalso::Agrega(VentanaFalsa v) {
    Ventana h = siguiente_++;
    ventanas_.emplace(h, std::move(v));
    orden_.insert(orden_.begin(), h);
    return h;
}

Ventana EscritorioFalso::AgregaAlFondo(VentanaFalsa v) {
    Ventana h = siguiente_++;
    ventanas_.emplace(h, std::move(v));
    orden_.push_back(h);
    return h;
}

void EscritorioFalso::Quita(Ventana v) {
    ventanas_.erase(v);
    orden_.erase(std::remove(orden_.begin(), orden_.end(), v), orden_.end());
}

VentanaFalsa* EscritorioFalso::Busca(Ventana v) {
    auto it = ventanas_.find(v);
    return it == ventanas_.end() ? nullptr : &it->second;
}

std::string EscritorioFalso::Titulo(Ventana v) { auto* w = Busca(v); return w ? w->titulo : std::string(); }
std::string EscritorioFalso::Clase(Ventana v) { auto* w = Busca(v); return w ? w->clase : std::string(); }
std::optional<int> EscritorioFalso::Proceso(Ventana v) { auto* w = Busca(v); return w ? w->proceso : std::nullopt; }
bool EscritorioFalso::Visible(Ventana v) { auto* w = Busca(v); return w && w->visible; }
bool EscritorioFalso::Habilitada(Ventana v) { auto* w = Busca(v); return w && w->habilitada; }
bool EscritorioFalso::EsBarra(Ventana v) { auto* w = Busca(v); return w && w->barra; }

void EscritorioFalso::Muestra(Ventana v, bool mostrar) {
    if (auto* w = Busca(v)) w->visible = mostrar;
}

std::optional<Rectangulo> EscritorioFalso::Posicion(Ventana v) {
    auto* w = Busca(v);
    if (!w) return std::nullopt;
    return w->posicion;
}

void EscritorioFalso::Coloca(Ventana v, const Rectangulo& r) {
    if (auto* w = Busca(v)) w->posicion = r;
}

void EscritorioFalso::RefrescaMarco(Ventana v) {
    auto* w = Busca(v);
    if (!w) return;
    ++w->refrescos;
    orden_.erase(std::remove(orden_.begin(), orden_.end(), v), orden_.end());
    // As a window manager does: the windows kept on top stay over it.
    auto donde = orden_.begin();
    // An encima window goes to the very front; another goes below the run of encima windows at the
    // front. With A and B encima in the order A, B, C, D, refreshing D gives A, B, D, C.
    if (!w->encima)
        while (donde != orden_.end() && ventanas_.at(*donde).encima) ++donde;
    orden_.insert(donde, v);
}

void EscritorioFalso::AlFondo(Ventana v, bool alFondo) {
    auto* w = Busca(v);
    if (!w) return;
    w->encima = !alFondo;
    orden_.erase(std::remove(orden_.begin(), orden_.end(), v), orden_.end());
    if (alFondo) orden_.push_back(v);
    else orden_.insert(orden_.begin(), v);
}

std::uint32_t EscritorioFalso::Estilo(Ventana v) {
    auto* w = Busca(v);
    if (!w) return 0;
    // Visibility lives in the visible field, and the bit is added on reading: 0x00CF0000 on a
    // shown window reads as 0x10CF0000.
    return (w->estilo & ~estilo::Visible) | (w->visible ? estilo::Visible : 0u);
}

void EscritorioFalso::EstableceEstilo(Ventana v, std::uint32_t e) {
    // Dropping the bit means a style read with Estilo and written back neither shows nor hides the
    // window.
    if (auto* w = Busca(v)) w->estilo = e & ~estilo::Visible;
}

std::vector<ElementoMenu> EscritorioFalso::MenuSistema(Ventana v) {
    auto* w = Busca(v);
    return w ? w->menu : std::vector<ElementoMenu>{};
}

bool EscritorioFalso::BorraElementoMenu(Ventana v, int posicion) {
    auto* w = Busca(v);
    if (!w || posicion < 0 || posicion >= static_cast<int>(w->menu.size())) return false;
    // Later items move down one position: on the standard menu, deleting position 5 twice removes
    // Separador, then Cerrar.
    w->menu.erase(w->menu.begin() + posicion);
    return true;
}

}  // namespace tervoxa::escritorio
