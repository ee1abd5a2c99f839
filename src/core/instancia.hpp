#pragma once
// One running instance per program folder and per registry: flock'd lock
// files named for the program executable, so the three programs do not
// exclude each other.
#include <filesystem>
#include <memory>

#include "core/contexto.hpp"

namespace tervoxa {

// The lock file in the program folder: "<folder>/<exe>.lock". The program
// folder holds the run's question bank and documents, which a second
// instance would remove or overwrite.
std::filesystem::path RutaCandado(const Contexto& ctx);
// The lock file in the registry folder: "<folder>/<exe>.lock" (the per-user
// lockdown a second instance must not disturb).
std::filesystem::path RutaCandadoRegistro(const Contexto& ctx);

// Takes both locks into ctx.candadoInstancia; false when another instance
// holds either. A lock file that cannot be made at all tells nothing and
// does not stop the start. Released when the context goes (or the process
// ends).
bool TomaInstancia(Contexto& ctx);

// True when another of the programs runs on the same registry (it holds its
// own lock file there): the registry lockdown may be its own.
bool OtroProgramaEnCurso(const Contexto& ctx);

}  // namespace tervoxa
