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

// The significant digits of |x| rounded to fifteen, trailing zeros dropped
// ("15" for 0.0015), and the power of ten of the first one (-3). Zero gives
// "0" and 0. Finite x only.
struct QuinceCifras {
    std::string digitos;
    int exponente = 0;
    bool negativo = false;
};
QuinceCifras CifrasDe(double x);

// A number as the spreadsheet prints it: fifteen significant digits, no
// trailing zeros, an exponent from 1E+15 up and below 1E-04 ("1E+20",
// "-1.5E-05"), `separador` as the decimal sign: "0.3" for 0.1 + 0.2. NaN and
// infinities give "NaN", "Inf", "-Inf".
std::string NumeroATexto(double x, char separador = '.');

// Upper-case hexadecimal / octal digits of a whole number; negatives in 32-bit
// two's complement ("FFFFFFFF") as the language writes Long values.
std::string Hex(long long x);
std::string Oct(long long x);

}  // namespace tervoxa
