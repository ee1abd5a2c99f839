#pragma once
// textalen's descriptor: the word-processing host adapter (HostWord) and the
// word-processing graders, items 1-50 CalificaReactivo, 51-100
// CalificaReactivo2, 101-150 CalificaReactivo3.
#include "engine/programa.hpp"

namespace tervoxa::motor::word {

const Programa& Textalen();

}  // namespace tervoxa::motor::word
