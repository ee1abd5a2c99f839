#pragma once
// How the presentation model's views fail: a run-time error with the number
// callers branch on and the model as its source.
#include <string>

#include "runtime/error.hpp"

namespace tervoxa::diapo {

// Numbers of the presentation program's own failures, beside the common
// ones in err:: (runtime/error.hpp).
namespace errp {
inline constexpr long PropiedadNoAdmitida = 438;  // the object has no such member (a gap of the model)
inline constexpr long AccionNoAdmitida = 445;     // the object does not take this action
// The presentation program's one number for a missing slide, shape, layout
// or member ("out of range", "not found", "does not apply to this shape").
inline constexpr long NoEncontrado = -2147188160;
}  // namespace errp

[[noreturn]] inline void Falla(long numero, std::string descripcion, std::string origen = "Presentación") {
    throw ErrorDeEjecucion(numero, std::move(descripcion), std::move(origen));
}

}  // namespace tervoxa::diapo
