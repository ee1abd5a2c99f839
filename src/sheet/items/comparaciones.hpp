#pragma once
// Comparisons of a property read from a range with a fixed value, as the
// graders' conditions take them: a property that differs across the range
// reads as Null, and Null is neither equal nor unequal to anything (a
// condition on it is not met either way). A Null spliced into a text adds
// nothing.
#include <cmath>
#include <string>
#include <string_view>

#include "runtime/conversion.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::hojacal::items {

inline bool EsNumero(const Variant& v, double n) { return !v.EsNulo() && CDbl(v) == n; }
inline bool NoEsNumero(const Variant& v, double n) { return !v.EsNulo() && CDbl(v) != n; }
inline bool EsTexto(const Variant& v, std::string_view t) { return !v.EsNulo() && CStr(v) == t; }
inline bool NoEsTexto(const Variant& v, std::string_view t) { return !v.EsNulo() && CStr(v) != t; }
// Two cell values compared as two Variants are: a number and a text are
// simply different (no conversion is tried); an empty cell equals 0 and "";
// an error value (#DIV/0! ...) equals only the same error.
inline bool MismoValor(const Variant& a, const Variant& b) {
    if (a.EsError() || b.EsError()) return a.EsError() && b.EsError() && a.Entero() == b.Entero();
    const bool textoA = a.EsTexto(), textoB = b.EsTexto();
    const bool numeroA = a.EsNumero() || a.EsFecha() || a.EsBooleano();
    const bool numeroB = b.EsNumero() || b.EsFecha() || b.EsBooleano();
    if ((textoA && numeroB) || (numeroA && textoB)) return false;
    return Igual(a, b);
}
// A line width read back (points) is the width asked for when it lies within
// half a hundredth of a millimetre of it: an editor that keeps widths in
// hundredths of a millimetre saves 3 points as 106 (read as 3.0047 points).
inline bool MismoAncho(double leido, double pedido) { return std::fabs(leido - pedido) <= 72.0 / 2540.0 / 2.0; }
inline std::string Pegado(const Variant& v) { return v.EsNulo() || v.EsVacio() ? std::string() : CStr(v); }

}  // namespace tervoxa::hojacal::items
