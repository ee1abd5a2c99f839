#pragma once
// Texts of the model: comparison without regard to case as the application
// does it, and numbers, error values and cell values as the files and the
// sheet write them.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/cadenas.hpp"
#include "runtime/numeros.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::hoja {

// Upper case for comparisons (runtime UCase: á → Á, ñ → Ñ, ā → Ā ...).
std::string MayusculasSinCaso(std::string_view s);
bool IgualSinCaso(std::string_view a, std::string_view b);
// The number a cell's <v> holds ("12", "-3.25", "1E-3"); texts that are no
// number give what strtod makes of them.
double LeerNumero(const char* s);
// Whether `t` is already what NumeroATexto(LeerNumero(t)) gives: plain
// decimal digits, at most 15 significant ones, no leading or trailing
// zeros, in the range printed without an exponent.
bool TextoCanonico(const char* t);
std::optional<double> TextoANumero(std::string_view s);
long CodigoDeError(std::string_view texto);      // "#DIV/0!" → 2007
std::string TextoDeError(long codigo);
// Number text for XML attributes ("12.5", "3").
std::string Num(double v);
// Cell text of a value as the sheet shows it for comparisons.
std::string TextoDeValor(const Variant& v);

}  // namespace tervoxa::hoja
