#pragma once
// The exercise window's services in the programs: lockdown, side windows,
// review and results windows, the desktop's taskbar.
#include "core/contexto.hpp"

namespace tervoxa {

// Installs ctx.MuestraMotor (what the last information page calls).
void InstalaServiciosMotor(Contexto& ctx);

}  // namespace tervoxa
