#pragma once
// How the model's views fail: a run-time error with the number callers
// branch on (err:: in runtime/error.hpp) and the model as its source.
#include <string>

#include "runtime/error.hpp"

namespace tervoxa::hoja {

[[noreturn]] inline void Falla(long numero, std::string descripcion, std::string origen = "Hoja de cálculo") {
    throw ErrorDeEjecucion(numero, std::move(descripcion), std::move(origen));
}

}  // namespace tervoxa::hoja
