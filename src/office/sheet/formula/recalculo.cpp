// On-demand evaluation of formula cells with a memo and a cycle guard.
#include "office/sheet/formula/detalle.hpp"
#include "office/sheet/formula/formula.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::formula {

Recalculo::Recalculo(const FuenteDatos& base, FormulaDe formulaDe) : base_(base), formulaDe_(std::move(formulaDe)) {}

Variant Recalculo::Valor(const std::string& hoja, int fila, int col) const {
    Celda c{Clave{UCase(hoja), fila, col}, hoja};
    if (cadena_.Resolviendo()) return Calcula(c);
    return cadena_.Resuelve(c, [this](const Celda& x) { return Calcula(x); });
}

Variant Recalculo::Calcula(const Celda& c) const {
    const Clave& k = c.clave;
    const Formula* f = formulaDe_ ? formulaDe_(c.hoja, k.fila, k.col) : nullptr;
    if (!f || !f->Raiz()) return base_.Valor(c.hoja, k.fila, k.col);
    if (auto it = calculados_.find(k); it != calculados_.end()) return it->second;
    // Met again while it is computed, or while it waits for the cell being computed.
    if (enCurso_.count(k) || cadena_.Pendiente(c)) return Variant(0.0);
    if (!f->FuncionesDesconocidas().empty()) return base_.Valor(c.hoja, k.fila, k.col);
    auto nivel = cadena_.Entra(c);
    enCurso_.insert(k);
    Variant v;
    try {
        v = Evalua(*f, *this, c.hoja, k.fila, k.col);
    } catch (...) {
        enCurso_.erase(k);
        throw;
    }
    enCurso_.erase(k);
    calculados_[k] = v;
    return v;
}

}  // namespace tervoxa::formula
