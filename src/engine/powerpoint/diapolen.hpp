#pragma once
// diapolen's descriptor: the presentations' flow rules, host adapter and
// graders on the shared engine.
#include "engine/programa.hpp"

namespace tervoxa::motor::powerpoint {

inline constexpr std::string_view kNombreCalificador1 = "CalificaReactivo";
inline constexpr std::string_view kNombreCalificador2 = "CalificaReactivo2";

const Programa& Diapolen();

}  // namespace tervoxa::motor::powerpoint
