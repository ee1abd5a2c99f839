#pragma once
// The comparison operators of validation and conditional-format rules,
// and the names the files give them.
#include <string_view>

namespace tervoxa::hoja {

// Comparison operators of validation and conditional-format rules
// (XlFormatConditionOperator).
inline constexpr long xlBetween = 1, xlNotBetween = 2, xlEqual = 3, xlNotEqual = 4, xlGreater = 5, xlLess = 6,
                      xlGreaterEqual = 7, xlLessEqual = 8;

// The operator a file's name stands for ("between" → xlBetween); `siNoEs`
// for a name that is none.
long OperadorDeNombre(std::string_view nombre, long siNoEs);
// The file's name of an operator; 5 for a number that is none.
std::string_view NombreDeOperador(long operador);

}  // namespace tervoxa::hoja
