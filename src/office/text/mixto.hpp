#pragma once
// What a view reads over several elements (cells, rows, sections, shapes):
// the value they all give, else the value that stands for "mixed".
#include <optional>

namespace tervoxa::texto {

template <class T>
struct ValorComun {
    std::optional<T> valor;
    bool mixto = false;
    void Ver(const T& v) {
        if (!valor) valor = v;
        else if (*valor != v) mixto = true;
    }
    // `siMixto` when they differ, `siNinguno` when there was none.
    T O(T siMixto, T siNinguno) const { return mixto ? siMixto : valor.value_or(siNinguno); }
};

template <class T, class Secuencia, class F>
T Comun(const Secuencia& elementos, T siMixto, T siNinguno, F valor) {
    ValorComun<T> c;
    for (const auto& e : elementos) {
        c.Ver(valor(e));
        if (c.mixto) break;
    }
    return c.O(siMixto, siNinguno);
}

// Over the members 1 .. Count() of a collection.
template <class T, class Coleccion, class F>
T ComunDeMiembros(const Coleccion& c, T siMixto, T siNinguno, F valor) {
    ValorComun<T> v;
    for (long i = 1; i <= c.Count() && !v.mixto; ++i) v.Ver(valor(c.Item(i)));
    return v.O(siMixto, siNinguno);
}

}  // namespace tervoxa::texto
