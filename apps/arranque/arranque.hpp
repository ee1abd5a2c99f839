#pragma once
// What main() of each program does: build the context for the program's
// host constants, start the windows on screen, show the start window and run
// until the program ends.
#include "core/contexto.hpp"

namespace tervoxa {

int EjecutaPrograma(Host host, int argc, char** argv);

}  // namespace tervoxa
