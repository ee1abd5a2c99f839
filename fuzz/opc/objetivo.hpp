#pragma once
// The fuzzed entry: read bytes as a package, then as a workbook, as a
// word-processing document and as a presentation, and touch what a grader would. Any
// ErrorDeEjecucion is an accepted outcome; a crash,
// a leak or another exception is a fault.
#include <cstddef>
#include <cstdint>

namespace tervoxa::fuzz {
int ProbarPaqueteYLibro(const std::uint8_t* datos, std::size_t tam);
}
