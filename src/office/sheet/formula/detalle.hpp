#pragma once
// Internals shared by the parser, the printers and the evaluator.
#include <string>
#include <string_view>

namespace tervoxa::formula::detalle {

// Is the upper-case English name one the evaluator computes?
bool FuncionConocida(std::string_view ingles);

// "#¡DIV/0!" for 2007 ... (the Spanish-language texts of the error values).
std::string TextoErrorLocal(long codigo);

}  // namespace tervoxa::formula::detalle
