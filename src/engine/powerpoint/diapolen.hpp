#pragma once
// diapolen's descriptor: the presentations' flow rules, host adapter and
// graders on the shared engine.
#include "engine/programa.hpp"

namespace tervoxa::motor::powerpoint {

const Programa& Diapolen();

}  // namespace tervoxa::motor::powerpoint
