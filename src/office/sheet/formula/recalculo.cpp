// On-demand evaluation of formula cells with a memo and a cycle guard.
#include "office/sheet/formula/detalle.hpp"
#include "office/sheet/formula/formula.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::formula {

Recalculo::Recalculo(const FuenteDatos& base, FormulaDe formulaDe) : base_(base), formulaDe_(std::move(formulaDe)) {}

Variant Recalculo::Valor(const std::string& hoja, int fila, int col) const {
    const Formula* f = formulaDe_ ? formulaDe_(hoja, fila, col) : nullptr;
    if (!f || !f->Raiz()) return base_.Valor(hoja, fila, col);
    Clave k{UCase(hoja), fila, col};
    if (auto it = calculados_.find(k); it != calculados_.end()) return it->second;
    if (enCurso_.count(k)) return Variant(0.0);  // circular reference
    if (!f->FuncionesDesconocidas().empty() || static_cast<int>(enCurso_.size()) >= MaxProfundidad)
        return base_.Valor(hoja, fila, col);
    enCurso_.insert(k);
    Variant v;
    try {
        v = Evalua(*f, *this, hoja, fila, col);
    } catch (...) {
        enCurso_.erase(k);
        throw;
    }
    enCurso_.erase(k);
    calculados_[k] = v;
    return v;
}

}  // namespace tervoxa::formula
