#pragma once
// What the items that find their slide by its title say when the title is
// not where the scenario has it.
#include <string_view>

namespace tervoxa::diapocal::items {

inline constexpr std::string_view kOrdenModificado =
    "El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa. ";

}  // namespace tervoxa::diapocal::items
