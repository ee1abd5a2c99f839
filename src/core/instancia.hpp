#pragma once
// One running instance per program: an flock'd lock file per program
// executable name, so the three programs do not exclude each other.
#include <filesystem>
#include <memory>

#include "core/contexto.hpp"

namespace tervoxa {

// The lock file of the program in ctx: registry folder + "/<exe>.lock" (the
// registry is the per-user state a second instance must not disturb).
std::filesystem::path RutaCandado(const Contexto& ctx);

// Takes the program's lock into ctx.candadoInstancia; false when another
// instance holds it. When the lock file cannot be made at all there is no
// way to tell, and true is returned without a lock. Released when the
// context goes (or the process ends).
bool TomaInstancia(Contexto& ctx);

}  // namespace tervoxa
