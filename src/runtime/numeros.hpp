#pragma once
// Number functions of the old desktop language. Rounding to whole numbers
// (Round, CInt, CLng) takes a half to the even neighbour: 2.5 -> 2, 3.5 -> 4.
// A result outside its type's range raises ErrorDeEjecucion 6 (overflow).
#include <cstdint>
#include <string>
#include <string_view>

namespace tervoxa {

// Nearest value with `decimales` decimals (0-22), a half going to the even
// neighbour; error 5 for negative decimals.
double Round(double x, int decimales = 0);

// Nearest whole number (half to even), checked against the 16-bit range
// -32768..32767 / the 32-bit range; error 6 outside it (and for NaN).
std::int16_t CIntDe(double x);
std::int32_t CLngDe(double x);

// A whole-number result checked against the 16-bit / 32-bit range (for
// arithmetic the language does in Integer or Long): error 6 outside it.
std::int16_t Entero16(long long x);
std::int32_t Entero32(long long x);

double Int(double x);  // largest whole number not above x: Int(-2.5) = -3
double Fix(double x);  // whole part: Fix(-2.5) = -2
double Abs(double x);
int Sgn(double x);

// The language's Val: the number at the start of the text, ignoring blanks,
// tabs and line feeds anywhere; "." is the only decimal point; "&H" and "&O"
// prefixes read hexadecimal and octal (16-bit when they fit in 4 hex / 6 octal
// digits, so "&HFFFF" is -1); "E" or "D" starts an exponent. No number: 0.
double Val(std::string_view s);

// Upper-case hexadecimal / octal digits of a whole number; negatives in 32-bit
// two's complement ("FFFFFFFF") as the language writes Long values.
std::string Hex(long long x);
std::string Oct(long long x);

}  // namespace tervoxa
