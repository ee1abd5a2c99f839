#pragma once
// Ranges that a reference text names inside a workbook.
#include <optional>
#include <string_view>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

// The range a reference text names ("'Hoja 1'!$A$1:$B$3", "=$A$1"), on
// `hoja` when the text names no sheet; nullopt when it names no range (or a
// sheet that is not there, or a chart sheet).
std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref);

}  // namespace tervoxa::hoja
