#pragma once
// The exercise window's services in the programs: lockdown, side windows,
// review and results windows, the desktop's taskbar.
#include "core/contexto.hpp"
#include "engine/programa.hpp"

namespace tervoxa {

// Installs ctx.MuestraMotor (what the last information page calls), with the
// program's host adapter and graders.
void InstalaServiciosMotor(Contexto& ctx, const motor::Programa& programa);

}  // namespace tervoxa
