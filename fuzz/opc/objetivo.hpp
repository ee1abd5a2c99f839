#pragma once
// The fuzzed entry: read bytes as a package, then as a workbook, as a
// word-processing document and as a presentation, and touch what a grader would. Any
// ErrorDeEjecucion is an accepted outcome; a crash,
// a leak or another exception is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tervoxa::fuzz {
int ProbarPaqueteYLibro(const std::uint8_t* datos, std::size_t tam);
// A document package whose main part is `documento` (its bytes as they
// are), with fixed styles, numbering, comments and settings beside it and a
// hyperlink relationship rId5 to http://ejemplo.com/; "" when `documento`
// does not start as XML.
std::string PaqueteDeDocumento(std::string_view documento);
}
