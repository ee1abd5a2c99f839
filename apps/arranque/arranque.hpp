#pragma once
// What main() of each program does: build the context for the program's
// descriptor, start the windows on screen, show the start window and run
// until the program ends.
#include <memory>

#include "core/contexto.hpp"
#include "engine/programa.hpp"

namespace tervoxa {

int EjecutaPrograma(motor::Programa programa, int argc, char** argv);

// Everything but the screen: the lockdown's recorder, the candidate's
// windows and the exercise window's services for `programa`, on `ctx`
// (made for programa.host). What it answers holds the lockdown's registry
// instances: keep it while the program runs, and let it go before ctx.
std::shared_ptr<void> PreparaPrograma(Contexto& ctx, const motor::Programa& programa);

}  // namespace tervoxa
